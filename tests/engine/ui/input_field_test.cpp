/*
 * Posts text, keys and presses to the platform's input and checks what two fields make of them
 * once frames run. The fixture builds a free text field, account, and a field for whole numbers of
 * at most four characters, code, which starts as "7". Listeners on account write its changes and
 * the ends of its edits into one list, so a test can check their order as well. The helpers post
 * first and then run frames, while several tests post more by hand so that it lands in the same
 * frame.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/platform/input.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using testing::ElementsAre;

class InputFields : public EngineTest {
protected:
    InputFields() {
        const Ref<Node> root = Build(R"(<Node><Canvas/><HitTester/><EventSystem/>
            <Node name="Account" size="400 80"><Graphic/><InputField/>
              <Node name="Placeholder" anchor="stretch" inset="0"><Label text="Account"/></Node>
              <Node name="Text" anchor="stretch" inset="0"><Label align="left"/></Node>
            </Node>
            <Node name="Code" at="0 -200" size="400 80"><Graphic/><InputField content="integer-number" limit="4" text="7"/>
              <Node name="Text" anchor="stretch" inset="0"><Label align="left"/></Node>
            </Node></Node>)");
        account = root->Child<InputField>("Account");
        code = root->Child<InputField>("Code");
        account->changed.Add([this](const std::string& text) { heard.push_back(text); });
        account->editEnded.Add([this](const std::string& text) { heard.push_back("ended " + text); });
        RunFrames(1);
    }

    /// Shutting down ends an edit, and would tell a listener that is gone by then.
    ~InputFields() override { account->editEnded.Clear(); }

    // x counts from the left edge of the field, halfway up. The field is 400 wide, so 1 and 390
    // lie near its two ends.
    Vec2 At(float x) const {
        const Rect bounds = ScreenSpace::BoundsOf(account->GetNode());
        return {bounds.x + x, bounds.Center().y};
    }

    // Press, move and release are all posted before a frame runs, so the field must cope with them
    // at once. Equal ends make a tap.
    void Drag(float from, float to) {
        Input::PostPress(At(from));
        Input::PostMove(At(to));
        Input::PostRelease();
        RunFrames(2);
    }

    void Type(const std::string& text) {
        Input::PostText(text);
        RunFrames(1);
    }

    Ref<InputField> account, code;
    std::vector<std::string> heard;
};

TEST_F(InputFields, TakeKeysOnlyWhileFocused) {
    Type("lost");
    EXPECT_TRUE(account->Placeholder()->Enabled());
    Drag(100, 100);
    // These wait for the frame that the next Type runs. Backspace takes the "x" from "<b>x", and
    // Enter ends the edit, so the "lost" behind it changes nothing.
    Input::PostText("<b>x");
    Input::PostKeyStroke(Key::Backspace);
    Input::PostKeyStroke(Key::Enter);
    Type("lost");
    EXPECT_THAT(heard, ElementsAre("<b>x", "<b>", "ended <b>"));
    EXPECT_GT(account->TextLabel()->PreferredWidth(), 0) << "tags are shown as typed";
    EXPECT_FALSE(account->Placeholder()->Enabled());
}

TEST_F(InputFields, ThePointerPlacesTheCaretAndSelects) {
    account->SetText("middle");
    Drag(1, 1);
    Type("[");
    Drag(390, 390);
    Type("]");
    EXPECT_EQ(account->Text(), "[middle]");
    // Dragging from right to left selects the whole text, so typing replaces it.
    Drag(390, 1);
    Type("new");
    EXPECT_EQ(account->Text(), "new");
    // A second tap on the same spot selects "new". With a mere caret the result would be
    // "newtwice".
    Drag(390, 390);
    Drag(390, 390);
    Type("twice");
    EXPECT_EQ(account->Text(), "twice");
}

TEST_F(InputFields, CutTabAndPasteObeyTheNextFieldsRules) {
    account->SetText("a1b2c345");
    account->Focus();
    // Selects all and cuts, which empties account. Tab then ends that edit and moves the focus to
    // code.
    Input::PostKeyStroke(Key{'a'}, true);
    Input::PostKeyStroke(Key{'x'}, true);
    Input::PostKeyStroke(Key::Tab);
    RunFrames(1);
    EXPECT_EQ(code->Text(), "7");
    Input::PostKeyStroke(Key{'v'}, true);
    RunFrames(1);
    // The paste replaces the "7", drops the letters from "a1b2c345" and stops at the limit: 12345
    // becomes 1234.
    EXPECT_EQ(code->Text(), "1234");
    EXPECT_THAT(heard, ElementsAre("a1b2c345", "", "ended "));
}

TEST_F(InputFields, KeysAndPressesOfOneFrameKeepTheirOrder) {
    account->Focus();
    Input::PostText("first");
    Input::PostPress(ScreenSpace::BoundsOf(code->GetNode()).Center());
    Input::PostRelease();
    Input::PostText("89");
    // A press beside both fields takes the focus away. The limit of four would still have let the
    // "0" in.
    Input::PostPress({0, 0});
    Type("0");
    EXPECT_EQ(account->Text(), "first");
    EXPECT_EQ(code->Text(), "789");
}

TEST_F(InputFields, LongTextIsNoFaultAndHidingEndsTheEdit) {
    account->Focus();
    Type(std::string(100, 'w'));
    Label::CheckAll();
    // Hiding must end the edit at once, as no frame runs before the checks.
    account->GetNode().SetActive(false);
    EXPECT_FALSE(account->Focused());
    EXPECT_THAT(heard.back(), testing::StartsWith("ended"));
}

}  // namespace
}  // namespace pw
