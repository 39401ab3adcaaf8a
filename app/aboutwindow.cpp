/*
 * Builds the fixed-size about dialog as one vertical stack: the product picture, the program's
 * line, a build row, a bold contacts heading, two contact links and a close button. Bold makes a
 * label with its font made bold. Link makes a link label whose click, passed through Reporting,
 * hands its URL to QDesktopServices.
 */
#include "aboutwindow.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "linklabel.h"
#include "messages.h"
#include "productpicture.h"

// The mail link's text is this string with "E-Mail: " in front, and its URL is this string with
// "mailto:" in front. The site string is used as both the text and the URL.
const QString kMakerMail = QStringLiteral("author@veltra.example");
const QString kMakerSite = QStringLiteral("https://www.veltra.example/");

namespace {

const QColor kLinkColour(128, 0, 128);

QLabel* Bold(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The system's handler opens the address; nothing is said when it cannot.
TLinkLabel* Link(const QString& name, const QString& text, const QUrl& url) {
    // The label is the connection's context, so the connection ends when the label is destroyed.
    // The lambda captures its own copy of the URL by value.
    auto* link = new TLinkLabel(name, text, kLinkColour);
    QObject::connect(link, &TLinkLabel::clicked, link,
                     Reporting([url] { QDesktopServices::openUrl(url); }));
    return link;
}

}  // namespace

TAboutWindow::TAboutWindow(TProgram& program) : TSecondaryWindow(program, Qt::Dialog) {
    setObjectName(QStringLiteral("AboutProgramm"));
    setWindowTitle(QStringLiteral("О программе"));
    PaintBackground(*this, Qt::white);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new TProductPicture);
    layout->addWidget(new QLabel(QStringLiteral("Программа анализа почерка")));

    auto* build = new QFormLayout;
    build->addRow(Bold(QStringLiteral("Сборка:")), new QLabel(QStringLiteral("00-02")));
    layout->addLayout(build);

    layout->addWidget(Bold(QStringLiteral("Контактная информация:")));
    layout->addWidget(Link(QStringLiteral("MailLink"), QStringLiteral("E-Mail: ") + kMakerMail,
                           QUrl(QStringLiteral("mailto:") + kMakerMail)));
    layout->addWidget(Link(QStringLiteral("WebLink"), QStringLiteral("InterNet: ") + kMakerSite,
                           QUrl(kMakerSite)));

    AddCloseButton(layout, QStringLiteral("XPButton1"), QStringLiteral("&Закрыть окно информации"));
    // The size is fixed at the size hint only after every widget is in the layout, so the hint
    // covers them all and the dialog cannot be resized.
    setFixedSize(sizeHint());
}
