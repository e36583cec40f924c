#pragma once

#include "engine/base/maths/math.h"
#include "engine/ui/layout/layout.h"

namespace pw {

/// What the groups that place their node's children share.
class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    /// Left, top, right, bottom.
    Vec4 Padding() const { return padding_; }
    void SetPadding(Vec4 padding) { Set(padding_, padding); }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { Set(alignment_, alignment); }

    void Describe(Fields& fields) override;

protected:
    explicit LayoutGroup(Alignment alignment) : alignment_(alignment) {}

    void OnEnable() override { Layout::Request(GetNode()); }
    void OnDisable() override { Layout::Request(GetNode()); }
    void OnRectResized() override { Layout::Request(GetNode()); }
    void OnChildrenChanged() override { Layout::Request(GetNode()); }

    template <class T>
    void Set(T& field, const T& value) {
        if (std::exchange(field, value) != value) Layout::Request(GetNode());
    }

    float PaddingAlong(int axis) const { return padding_[axis] + padding_[axis + 2]; }

    // Open to a subclass that asks for its layout in its own way.
    Vec4 padding_{0};
    Alignment alignment_;

    /// The node's size less the padding.
    float Room(int axis) const;

    /// How far from the left or top edge something of that size starts.
    float StartOf(int axis, float size) const;
};

/// Lines the children up along one axis.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { Set(spacing_, spacing); }

    LayoutSizes Measure(int axis) override;
    void Arrange(int axis) override;
    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : LayoutGroup(Alignment::Center), axis_(axis) {}

private:
    LayoutSizes SizesOf(Node& child, int axis) const;
    void ArrangeAlong();
    void ArrangeAcross();

    int axis_;
    float spacing_ = 0;
    Axes control_ = Axes::None;  // the children get the size they ask for, not the size they have
    Axes expand_ = Axes::None;   // the children share the room left over
    bool reverse_ = false;
    bool phrase_ = false;  // the children are words, in the order that the language reads
};

/// A row, from the left.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// A column, from the top.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Equal cells, filled row by row; with a count of rows, column by column.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(Alignment::Top) {}

    Vec2 CellSize() const { return cell_; }
    void SetCellSize(Vec2 size) { Set(cell_, size); }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) { Set(spacing_, spacing); }

    /// 0 takes as many as fit.
    void SetColumns(int columns) { Set(columns_, columns); }

    LayoutSizes Measure(int axis) override;
    void Arrange(int axis) override;
    void Describe(Fields& fields) override;

private:
    IVec2 CellCounts(int children) const;
    float Span(int axis, int cells) const;

    Vec2 cell_{100}, spacing_{0};
    int columns_ = 0, rows_ = 0;
};

}  // namespace pw
