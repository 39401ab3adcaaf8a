#pragma once
// "Обоснование": the paragraphs of the report in order, each with its rule's
// section title and the options behind it. Selecting a paragraph asks for it
// to be highlighted in the text; selecting a sign names its section.

#include <QTreeWidget>
#include <vector>

#include "explain.h"

class TReasonsPanel : public QTreeWidget {
    Q_OBJECT
  public:
    explicit TReasonsPanel(QWidget* parent = nullptr);

    // Shows these explanations, nothing selected.
    void Fill(const std::vector<TRuleExplanation>& explanations);

  signals:
    // The paragraph at this place of the report (0 the first) was selected.
    void ParagraphSelected(int paragraph);
    // A sign or an absence of this section was selected.
    void SectionSelected(int section);

  private:
    void SelectionChanged();
};
