#include "devtools/demos/table_view_demo.h"

#include "engine/base/faults.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/label.h"

namespace pw {

PW_COMPONENT(TableViewDemo);

void TableViewDemo::OnStart() {
    if (!table || !itemPfb)
        return Faults::Report("template", GetNode().Path() + ": the demo needs a table and an item");
    itemPfb->SetActive(false);
    table->onInitItem.Add({this, &TableViewDemo::OnInitItem});
    table->SetItemCount(count);
}

void TableViewDemo::OnInitItem(std::optional<CTableCell>& cell, int index, int /*cellsPerMainAxis*/) {
    if (!cell) {
        cell = CTableCell{index, itemPfb->Clone(table->GetNode())};
        cell->trans->SetActive(true);
    }
    cell->trans->SetName("Item_" + std::to_string(index));
    if (const Ref<Label> label = cell->trans->Child<Label>("Text")) label->SetText(std::to_string(index));
}

void TableViewDemo::Describe(Fields& fields) {
    fields("table", table);
    fields("count", count);
    fields("item", itemPfb);
}

}  // namespace pw
