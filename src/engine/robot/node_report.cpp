/*
 * Gathers what a node shows into JSON, taking the rectangle from the robot so that it is in window
 * pixels. Entries that depend on a rectangle, a text or an image are left out where the node has
 * none, so a reader must test for them.
 */
#include "engine/robot/node_report.h"

#include "engine/robot/robot.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"

namespace pw {

std::optional<std::string> TextOn(const Node& node) {
    // The field is asked first, so a node with both a field and a label reports the field's text.
    if (const auto* field = node.Query<InputField>()) return field->Text();
    if (const auto* label = node.Query<Label>()) return label->Text();
    return std::nullopt;
}

Json PointJson(Vec3 point) { return Json::Array({point.x, point.y, point.z}); }

Json ReportOn(Node& node, Robot& robot) {
    Json children = Json::Array();
    for (const Ref<Node>& child : node.Children()) children.Add(child->Name());
    Json report = Json::Object({{"active", node.ActiveInHierarchy()},
                                {"position", PointJson(node.Position())},
                                {"scale", PointJson(node.LocalScale())},
                                {"children", children}});
    if (node.HasRect()) {
        const Rect rect = robot.WindowRect(node);
        report.Set("rect", Json::Array({rect.x, rect.y, rect.width, rect.height}));
    }
    if (const auto text = TextOn(node)) report.Set("text", *text);
    if (const auto* image = node.Query<Image>()) {
        // An image without a sprite still reports its fill.
        if (image->GetSprite()) report.Set("sprite", image->GetSprite().Name());
        report.Set("fill", image->Fill());
    }
    return report;
}

}  // namespace pw
