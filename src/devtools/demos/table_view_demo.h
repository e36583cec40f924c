#pragma once

#include "ui/tables/table_view.h"

namespace pw {

/// Fills a table with numbered items: the least that a table's owner has to do.
class TableViewDemo final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnInitItem(std::optional<CTableCell>& cell, int index, int cellsPerMainAxis);

    Ref<CUITableView> table;
    int count = 0;
    Ref<Node> itemPfb;  // has a label "Text"
};

}  // namespace pw
