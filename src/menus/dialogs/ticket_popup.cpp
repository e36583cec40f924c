#include "engine/scene/components/fields.h"
#include "engine/scene/node.h"
#include "ui/moves/swelling.h"

namespace pw {
namespace {

constexpr float kRise = 100;

/// Each time its node is shown, swells and lifts a label, and then hides the node again.
class AddLotteryItem final : public Component {
public:
    void Describe(Fields& fields) override { fields("AddScoreNumberRect", AddScoreNumberRect); }

private:
    void OnEnable() override {
        if (!AddScoreNumberRect) AddScoreNumberRect = GetNode();
        SwellAndRise(AddScoreNumberRect, kRise).Then({this, &AddLotteryItem::Hide});
    }

    void Hide() {
        if (Exists()) GetNode().SetActive(false);
    }

    Ref<Node> AddScoreNumberRect;  // its own node unless the template names another
};

PW_COMPONENT(AddLotteryItem);

}  // namespace
}  // namespace pw
