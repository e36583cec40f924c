#include <optional>

#include "assets/tables/xlsx_data.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/label.h"

namespace pw {

/// A demo that makes a table loader of its own when it starts, and shows nothing of it.
class TableTest final : public Component {
public:
    void IndextTextLoad() {}

    void Describe(Fields& fields) override {
        fields("Text1", Text1);
        fields("Text2", Text2);
    }

private:
    void OnStart() override { xlsdata.emplace(); }

    Ref<Label> Text1, Text2;
    std::optional<XlsxData> xlsdata;
};

PW_COMPONENT(TableTest);

}  // namespace pw
