// How a form's canvas meets the screen.
#include "engine/graphics/camera.h"
#include "engine/platform/display/screen.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/events/hit_tester.h"
#include "ui/forms/form_root.h"
#include "ui/hit_testers/tiled_hit_tester.h"

namespace pw {
namespace {

// Counted in late updates through m_renderFrameStamp. It serves both as the time widgets are held
// in place and as the delay before tiles are refreshed.
constexpr int kUpdatesToSettle = 2;

}  // namespace

// Judged by the camera, not the mode alone: a canvas in camera mode with no camera set counts as
// an overlay too.
bool CUIForm::IsOverlay() const { return canvas && !GetCamera(); }
bool CUIForm::IsCanvasEnabled() const { return canvas && canvas->Enabled(); }
CanvasMode CUIForm::GetRenderMode() const { return canvas ? canvas->Mode() : CanvasMode::Overlay; }

// A form without a canvas reports Overlay as its mode, so the canvas is never dereferenced when it
// is null.
Ref<Camera> CUIForm::GetCamera() const {
    return GetRenderMode() == CanvasMode::Overlay ? nullptr : canvas->WorldCamera();
}

void CUIForm::SetCanvasEnable(bool bEnable) {
    if (!canvas) return;
    if (canvasScaler) canvasScaler->SetEnabled(bEnable);
    canvas->SetEnabled(bEnable);
}

// Going to world mode asks for no tile refresh; a change to any other mode does, when the tester
// is a tiled one.
void CUIForm::ChangeRenderMode(CanvasMode targetMode) {
    if (!canvas || canvas->Mode() == targetMode) return;
    canvas->SetMode(targetMode);
    if (targetMode != CanvasMode::World && karstGraphicRaycaster()) RequestKarstGraphicRaycasterUpdateTiles();
}

void CUIForm::OnScreenResolutionChanged() {
    if (!canvas) return;
    if (canvas->Mode() == CanvasMode::World) {
        // Only a screen-space canvas takes the screen's size; it goes back once it has.
        ChangeRenderMode(CanvasMode::Camera);
        m_renderModeRevertCounter = c_renderModeRevertCounter;
        return;
    }
    if (karstGraphicRaycaster()) RequestKarstGraphicRaycasterUpdateTiles();
    // A running counter means that the canvas has left world mode only for a while. Another resize
    // starts the wait again at 30 late updates, after which CustomLateUpdate puts world mode back.
    if (m_renderModeRevertCounter > 0) m_renderModeRevertCounter = c_renderModeRevertCounter;
}

// The hit tester, where it is the tiled kind in one of its own modes.
TiledHitTester* CUIForm::karstGraphicRaycaster() const {
    auto* tester = dynamic_cast<TiledHitTester*>(graphicRaycaster.Get());
    return tester && tester->IsUseKarstMode() ? tester : nullptr;
}

// A new request overwrites the stamp of a pending one, so repeated requests end in one refresh,
// counted from the last.
void CUIForm::RequestKarstGraphicRaycasterUpdateTiles() {
    m_requestKarstGraphicRaycasterUpdateTilesFrameStamp = m_renderFrameStamp;
}

void CUIForm::RefreshTilesWhenDue() {
    auto& requested = m_requestKarstGraphicRaycasterUpdateTilesFrameStamp;
    // A request made at stamp 7 waits through 7 and 8 and is carried out at 9. If the tester is
    // not initialized by then, the request is dropped, not kept.
    if (!requested || m_renderFrameStamp - *requested < kUpdatesToSettle) return;
    if (TiledHitTester* tester = karstGraphicRaycaster(); tester && tester->IsInitialized())
        tester->UpdateTiles();
    requested.reset();
}

void CUIForm::InitializeWidgetPosition(Ref<Node> widget, Vec3 worldPosition) {
    m_initWidgetPositions.push_back({m_renderFrameStamp, widget, worldPosition});
}

// An entry made at stamp 7, before that late update, is applied at 7 and 8 and removed at 9.
// Removal comes first, which also takes out destroyed widgets before the loop below dereferences
// them.
void CUIForm::PlaceWidgets() {
    std::erase_if(m_initWidgetPositions, [this](const WidgetPosition& entry) {
        return !entry.m_widget || m_renderFrameStamp - entry.m_renderFrameStamp >= kUpdatesToSettle;
    });
    for (const WidgetPosition& entry : m_initWidgetPositions)
        entry.m_widget->SetPosition(entry.m_worldPosition);
}

Vec2 CUIForm::GetReferenceResolution() const { return canvasScaler ? canvasScaler->reference : Vec2(0); }

// Leaves the scaler's `match` as it is; FormUnitsPerPixel depends on that value.
void CUIForm::MatchScreen() {
    if (!canvasScaler) return;
    canvasScaler->reference = m_referenceResolution;
    canvasScaler->mode = ScaleMode::WithScreenSize;
    canvasScaler->screenMatch = ScreenMatch::WidthOrHeight;
}

// With a reference width of 1080, a screen 540 wide and a match of 0, the factor is 2: 10 pixels
// make 20 form units. Only a match of exactly 0 or 1 is converted; a blend between them gives 1.
float CUIForm::FormUnitsPerPixel() const {
    if (!canvasScaler || canvasScaler->screenMatch != ScreenMatch::WidthOrHeight) return 1;
    const Vec2 units = canvasScaler->reference / Vec2(Screen::Size());
    if (canvasScaler->match == 0) return units.x;
    return canvasScaler->match == 1 ? units.y : 1;
}

}  // namespace pw
