/*
 * Shows each explanation as a top-level item with its signs and absences as children, and turns a
 * selection into one of two signals. Fill rebuilds the tree with signals blocked. Each item
 * carries either its paragraph's place or its option's section number under its own data role, and
 * SelectionChanged reads that back depending on whether the item has a parent.
 */
#include "reasonspanel.h"

#include <QHeaderView>

#include "catalogue.h"
#include "qtutf8.h"

namespace {

// Where an item leads: a paragraph's item holds its place, an option's item
// the number of the option's section.
constexpr int kParagraphRole = Qt::UserRole;
constexpr int kSectionRole = Qt::UserRole + 1;

QTreeWidgetItem* OptionItem(QTreeWidgetItem* parent, OptionId id, const QString& text) {
    auto* item = new QTreeWidgetItem(parent, {text});
    // The section number comes from the catalogue entry, so selecting an option item emits that
    // section whichever paragraph it sits under.
    item->setData(0, kSectionRole, catalogue::Option(id).Section);
    item->setToolTip(0, text);
    return item;
}

}  // namespace

TReasonsPanel::TReasonsPanel(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("ReasonsPanel"));
    setAccessibleName(QStringLiteral("Обоснование"));
    setHeaderLabel(QStringLiteral("Обоснование"));
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &TReasonsPanel::SelectionChanged);
}

void TReasonsPanel::Fill(const std::vector<TRuleExplanation>& explanations) {
    // Blocked so that clearing and refilling the tree emit no itemSelectionChanged and so no stray
    // ParagraphSelected or SectionSelected.
    const QSignalBlocker quiet(this);
    clear();
    int place = 0;
    for (const TRuleExplanation& explanation : explanations) {
        const QString heading =
            QStringLiteral("%1. %2 (%3)")
                .arg(place + 1)
                .arg(FromUtf8(explanation.Section->Title), FromUtf8(explanation.Rule->Id));
        auto* paragraph = new QTreeWidgetItem(this, {heading});
        // Stored from 0 while the heading counts from 1: the third explanation reads "3. …" and
        // emits 2.
        paragraph->setData(0, kParagraphRole, place++);
        for (OptionId id : explanation.Signs)
            OptionItem(paragraph, id,
                       QStringLiteral("«%1»").arg(FromUtf8(catalogue::Option(id).Caption)));
        for (OptionId id : explanation.Absences)
            OptionItem(paragraph, id, FromUtf8(AbsenceText(id)));
    }
    expandAll();
}

void TReasonsPanel::SelectionChanged() {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // Nothing is emitted when the selection has just been emptied.
    if (selected.isEmpty()) return;
    const QTreeWidgetItem* item = selected.front();
    if (item->parent() == nullptr)
        emit ParagraphSelected(item->data(0, kParagraphRole).toInt());
    else
        emit SectionSelected(item->data(0, kSectionRole).toInt());
}
