#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "assets/loading/kinds/resources.h"
#include "engine/base/lifetime/loaded_objects.h"
#include "engine/graphics/pictures/sprite.h"
#include "engine/platform/display/orientation.h"
#include "ui/forms/form_component.h"

namespace pw {

class Button;
class CUITableView;
class Dropdown;
class Image;
class InputField;
struct CTableCell;

/// What the two resource panels share: a filter, a table of results, a list of buttons and a picture viewer.
class ResourcePanel : public CUIComponent {
public:
    /// A row of the table.
    struct CData {
        std::string strTitle;
        std::string strResPath;  // the detail: size and hide flags
    };

    Ref<Node> CreateButton(std::string text, Action action = {});
    /// Empties the table and the list of buttons.
    void Clear();

    void ShowTexture2DSeer(Sprite sprite);
    void HidTexture2DSeer();

    virtual void DumpShader() = 0;
    // For a template's buttons; there is nothing behind them.
    void DumpAb() {}
    void DumpAsset() {}
    void DumpAtlasAB() {}
    void DumpAtlasAsset() {}
    void DumpTexture2D() {}
    void OnSelect() {}

    /// Lists the loaded objects of a kind in the table.
    virtual void OnSearchResCommon(enResType kind) = 0;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// The search button.
    virtual void Search() = 0;
    virtual std::string RowText(int index, const CData& row) const = 0;

    enResType ChosenKind() const;
    void ListObjects(enResType kind);
    void ListShaders();

private:
    template <class Find>
    std::vector<LoadedObject> StartOver(Find find);
    void OnInitItem(std::optional<CTableCell>& cell, int index, int cellsPerRow);
    void CloseOwnForm();

    Ref<Dropdown> searchType;
    Ref<Button> btnClose, btnSearch;
    Ref<Button> btnShaders;  // optional
    Ref<InputField> inFilterRegex;
    Ref<Image> imgSeer;  // the picture viewer
    Ref<CUITableView> uiSearchResultTableView;
    Ref<Node> prefabButton;  // the model of the rows and of the buttons

    std::vector<CData> data;
    std::deque<Ref<Node>> mObjPool;   // hidden buttons
    std::vector<Ref<Node>> mObjList;  // those on show
};

/// Lists the loaded objects of a kind with their sizes. The screen lies on its side while it is open.
class UIDumpRes final : public ResourcePanel {
public:
    void DumpShader() override { ListShaders(); }
    void OnSearchResCommon(enResType kind) override { ListObjects(kind); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Search() override { OnSearchResCommon(ChosenKind()); }
    std::string RowText(int index, const CData& row) const override;

    ScreenOrientation m_currentOrientation = ScreenOrientation::Portrait;  // before it opened
};

/// The reduced panel: it offers only the list of shaders.
class UIDumpAB final : public ResourcePanel {
public:
    /// Makes the search button list the shaders.
    void DumpShader() override;
    /// Throws: this panel has no such search.
    void OnSearchResCommon(enResType kind) override;

private:
    void Search() override;
    std::string RowText(int, const CData& row) const override { return row.strTitle; }

    std::function<void()> onSearchFunc;
};

}  // namespace pw
