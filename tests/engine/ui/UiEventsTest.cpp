/*
 * Drives buttons, drags, text fields and toggles with a scripted pointer and keys, and checks
 * which object reacts and how often. Press, MoveTo and Release each queue one input and run one
 * world step, so a Tap takes two frames and its click arrives in the second. The Feed calls for
 * text and keys only queue, so a world.Step() has to follow before their effect can be read.
 * Points are canvas units with y up; Px turns them into pixels with y down. Listeners write into
 * counters or vectors that the checks read afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiWalk.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class UiEvents : public tl::test::UiFixture {
protected:
    // Two buttons where they overlap: `top` is the later sibling.
    void TwoButtons() {
        // Each call overwrites both pointers, so a test that calls this again has to destroy the
        // old pair first. The listeners keep the addresses of the counters, which therefore live
        // in the fixture and not in a local.
        bottom = &ButtonAt("bottom", {500, 900}, {300, 300}, &bottomClicks);
        top = &ButtonAt("top", {600, 1000}, {300, 300}, &topClicks);
    }
    // Centre of the shared area: bottom spans x 350..650 and y 750..1050, top spans x 450..750 and
    // y 850..1150, so they overlap in x 450..650 and y 850..1050.
    static constexpr glm::vec2 kOverlap{550, 950};
    Button* bottom = nullptr;
    Button* top = nullptr;
    int bottomClicks = 0, topClicks = 0;
};

}  // namespace

TEST_F(UiEvents, TopmostTargetTakesThePressUnlessItCannotBeHit) {
    struct Case {
        const char* name;
        std::function<void(Button& top)> change;
        // False means more than a missed click on top: the press has to fall through to the button
        // below.
        bool topTakesIt;
    };
    const std::vector<Case> cases = {
        {"later sibling on top", [](Button&) {}, true},
        {"scale zero",
         [](Button& t) {
             t.transform().SetLocalScale({0, 0, 0});
         },
         false},
        {"inactive", [](Button& t) { t.gameObject().SetActive(false); }, false},
        {"group does not block",
         [](Button& t) { t.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; },
         false},
        {"not a raycast target", [](Button& t) { t.GetComponent<Image>()->raycastTarget = false; },
         false},
        {"image disabled", [](Button& t) { t.GetComponent<Image>()->SetEnabled(false); }, false},
        // Transparent still catches, as an invisible hit area does.
        {"transparent", [](Button& t) { t.GetComponent<Image>()->color.a = 0; }, true},
        {"moved behind", [](Button& t) { t.transform().SetAsFirstSibling(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoButtons();
        c.change(*top);
        Tap(kOverlap);
        EXPECT_EQ(topClicks, c.topTakesIt ? 1 : 0);
        EXPECT_EQ(bottomClicks, c.topTakesIt ? 0 : 1);
        // The old pair must be gone before the next case, or its buttons would still lie in the
        // overlap and could take the press. The counters are shared by all cases, so they start
        // again from zero too.
        Destroy(top->gameObject());
        Destroy(bottom->gameObject());
        world.Step();
        topClicks = bottomClicks = 0;
    }
}

TEST_F(UiEvents, HigherSortOrderCanvasWinsWhateverTheHierarchy) {
    TwoButtons();
    auto& overlay = GameObject::Create("Overlay").AddComponent<Canvas>();
    int overlayClicks = 0;
    // The shade covers the whole 1080×1920 canvas, so the tap point lies on it as well as on both
    // buttons, and only the canvas order can decide.
    ButtonAt("shade", {540, 960}, {1080, 1920}, &overlayClicks, &overlay.gameObject());
    canvas->sortOrder = 5;  // the first canvas now draws over the overlay
    Tap(kOverlap);
    EXPECT_EQ(topClicks, 1);
    overlay.sortOrder = 10;
    Tap(kOverlap);
    EXPECT_EQ(overlayClicks, 1);
    // Still 1 from the first tap: the canvas in front takes the press alone.
    EXPECT_EQ(topClicks, 1);
}

TEST_F(UiEvents, ClickNeedsPressAndReleaseOnTheSameControl) {
    int a = 0, b = 0;
    ButtonAt("a", {300, 300}, {200, 200}, &a);
    ButtonAt("b", {800, 300}, {200, 200}, &b);

    // Button a spans x 200..400 and b spans 700..900, so press and release hit different controls
    // and neither may count.
    Press({300, 300});
    Release({800, 300});
    EXPECT_EQ(a + b, 0);

    Press({300, 300});
    MoveTo({800, 300});
    // Leaving by 500 units (250 pixels) does not cancel the click, as nothing above this button
    // handles drags. Compare the list test below, where a handler does.
    MoveTo({310, 290});  // back before letting go
    Release({310, 290});
    EXPECT_EQ(a, 1);

    Press({600, 600});  // empty space, then onto a button
    Release({800, 300});
    EXPECT_EQ(b, 0);
}

TEST_F(UiEvents, PressOnALabelReachesTheButtonAbove) {
    int clicks = 0;
    auto& b = ButtonAt("buy", {540, 300}, {400, 150}, &clicks);
    auto& label = ui::CreateElement("label", &b.gameObject());
    label.GetComponent<RectTransform>()->Stretch();
    label.AddComponent<Text>().text = "BUY";
    Tap({540, 300});
    EXPECT_EQ(clicks, 1);
    // The raycast returns the label itself, the frontmost graphic. The click above still counted
    // because the press is passed up from the hit object to the button on its parent.
    EXPECT_EQ(ui::Raycast(world.runtime(), Px({540, 300})), &label);
}

TEST_F(UiEvents, ClickHonoursInteractableGroupsAndActivity) {
    struct Case {
        const char* name;
        bool interactable, groupInteractable, active;
        bool fires;
    };
    const Case cases[] = {
        {"usable", true, true, true, true},
        {"not interactable", false, true, true, false},
        {"group not interactable", true, false, true, false},
        {"inactive", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& group = ui::CreateElement("group", &canvas->gameObject());
        group.GetComponent<RectTransform>()->Stretch();
        group.AddComponent<CanvasGroup>().interactable = c.groupInteractable;
        int clicks = 0;
        // The parent is not a canvas, so Box leaves the default centre anchors and {0, 0} means
        // the middle of the stretched group, which is {540, 960} on the canvas.
        Button& b = ButtonAt("b", {0, 0}, {200, 200}, &clicks, &group);
        b.interactable = c.interactable;
        b.gameObject().SetActive(c.active);
        // Click() called from code obeys the same conditions as the pointer and returns whether it
        // fired. A usable button therefore reaches 1 here and 2 after the tap, while the others
        // stay at 0.
        EXPECT_EQ(b.Click(), c.fires);
        EXPECT_EQ(clicks, c.fires ? 1 : 0);
        Tap({540, 960});
        EXPECT_EQ(clicks, c.fires ? 2 : 0);
        Destroy(group);
        world.Step();
    }
}

// Made by a click, which the UI events phase delivers before the frame's Start walk: it still
// starts on the next frame, as anything created during a frame does.
struct NotesItsFrames : Component {
    // -1 is no real frame number, so it marks a component whose Start has not run.
    std::int64_t startedIn = -1;
    int updates = 0;
    void Start() override { startedIn = Time::frameCount; }
    void Update() override { ++updates; }
};

TEST_F(UiEvents, ComponentMadeByAClickStartsOnTheNextFrame) {
    NotesItsFrames* made = nullptr;
    std::int64_t clickedIn = -1;
    int clicks = 0;
    ButtonAt("make", {540, 960}, {200, 200}, &clicks).AddListener([&] {
        clickedIn = Time::frameCount;
        made = &GameObject::Create("made").AddComponent<NotesItsFrames>();
    });
    Tap({540, 960});
    // ASSERT leaves the test on failure, so the lines below never read through a null pointer.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(clickedIn, Time::frameCount);  // the release frame, the last one run
    EXPECT_EQ(made->startedIn, -1);
    EXPECT_EQ(made->updates, 0);
    world.Step();
    // Start and the first Update both run in the frame after the click, hence one update after a
    // single step.
    EXPECT_EQ(made->startedIn, clickedIn + 1);
    EXPECT_EQ(made->updates, 1);
}

TEST_F(UiEvents, DisabledButtonStillCoversWhatIsUnderIt) {
    TwoButtons();
    // Unlike an image with raycastTarget off, a button that is not interactable is still hit: it
    // swallows the press without firing, so both counters stay at 0.
    top->interactable = false;
    Tap(kOverlap);
    EXPECT_EQ(topClicks + bottomClicks, 0);
}

TEST_F(UiEvents, FailingListenerIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    int clicks = 0;
    Button& b = ButtonAt("b", {540, 960}, {200, 200}, &clicks);
    // Drops the counting listener that ButtonAt added. What remains is the throwing listener first
    // and the counter second, so clicks reaches 1 only if the exception does not stop the calls.
    b.RemoveAllListeners();
    b.AddListener([] { throw std::runtime_error("boom"); });
    b.AddListener([&] { ++clicks; });
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.HasError("boom"));
}

TEST_F(UiEvents, PointerOverUiFollowsHitTesting) {
    Box("panel", {540, 960}, {200, 200});
    EXPECT_TRUE(EventSystem::IsPointerOverUI(Px({540, 960})));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(Px({100, 100})));
    // Without an argument the query uses the pointer's current position, so the queued move needs
    // a step first. No press is involved.
    Input::PushMove(Px({540, 960}));
    world.Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
}

TEST_F(UiEvents, DraggingAListCancelsTheClickOfTheButtonInIt) {
    auto& list = Box("list", {540, 960}, {600, 1000});
    auto& trigger = list.gameObject().AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger.onBeginDrag.Add(Delegate<void(const PointerEventData&)>::Lambda(
        [&](const PointerEventData&) { seen.push_back("begin"); }));
    trigger.onDrag.Add(
        Delegate<void(const PointerEventData&)>::Lambda([&](const PointerEventData& e) {
            // The delta is in screen pixels with y down, and counts from the previous move, not
            // from the press. Going from 970 to 1000 units moves the pointer from pixel 475 to
            // 460, which gives -15.
            seen.push_back("drag " + std::to_string(int(e.delta.y)));
        }));
    trigger.onEndDrag.Add(Delegate<void(const PointerEventData&)>::Lambda(
        [&](const PointerEventData&) { seen.push_back("end"); }));
    int clicks = 0;
    ButtonAt("card", {0, 0}, {200, 200}, &clicks, &list.gameObject());

    Press({540, 960});
    MoveTo({540, 970});  // 5 px: under the threshold
    EXPECT_TRUE(seen.empty());
    MoveTo({540, 1000});
    // The release is still on the card, which spans y 860..1060, so press and release share a
    // control. Only the drag taken by the list above it cancels the click.
    Release({540, 1000});
    EXPECT_EQ(seen, (std::vector<std::string>{"begin", "drag -15", "end"}));
    EXPECT_EQ(clicks, 0);

    Tap({540, 960});  // a tap in place still clicks
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, TypedTextGoesToTheFocusedFieldWithinItsRules) {
    auto& fieldRt = Box("field", {540, 960}, {400, 100});
    auto& field = fieldRt.gameObject().AddComponent<InputField>();
    field.contentType = InputField::ContentType::IntegerNumber;
    field.characterLimit = 4;
    auto& shown = ui::CreateElement("text", &fieldRt.gameObject()).AddComponent<Text>();
    field.textComponent = Handle<Text>(shown);
    std::vector<std::string> changes, ends;
    field.onValueChanged.Add(Delegate<void(const std::string&)>::Lambda(
        [&](const std::string& s) { changes.push_back(s); }));
    field.onEndEdit.Add(Delegate<void(const std::string&)>::Lambda(
        [&](const std::string& s) { ends.push_back(s); }));

    // Text fed without a focused field is dropped at the step, not kept for the field that gets
    // focus next.
    EventSystem::FeedText("12");  // nothing focused yet
    world.Step();
    EXPECT_EQ(field.text(), "");

    Tap({540, 960});
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(EventSystem::WantsTextInput());
    // The integer rule takes a minus only at the front and drops the letter, leaving "-12". Of
    // "345" only the 3 fits, since the minus counts towards the limit of 4. Backspace then removes
    // it. Each feed reports one change, in the order queued.
    EventSystem::FeedText("-1a2-");
    EventSystem::FeedText("345");
    EventSystem::FeedKey(EventSystem::Key::Backspace);
    world.Step();
    EXPECT_EQ(field.text(), "-12");
    EXPECT_EQ(shown.text, "-12");
    EXPECT_EQ(changes, (std::vector<std::string>{"-12", "-123", "-12"}));

    EventSystem::FeedKey(EventSystem::Key::Enter);
    world.Step();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"-12"}));

    Tap({540, 960});
    EventSystem::FeedText("9");
    EventSystem::FeedKey(EventSystem::Key::Escape);  // back to the text of the start
    world.Step();
    EXPECT_EQ(field.text(), "-12");
    Tap({540, 960});
    Tap({100, 100});  // a press elsewhere ends the edit too
    EXPECT_FALSE(field.isFocused());
    // One end each for Enter, Escape and the press outside the field: cancelling an edit also
    // reports its end.
    EXPECT_EQ(ends.size(), 3u);
}

TEST_F(UiEvents, ToggleFlipsAndShowsItsMark) {
    auto& t = Box("sound", {540, 960}, {100, 100}).gameObject().AddComponent<Toggle>();
    auto& mark = ui::CreateElement("mark", &t.gameObject()).AddComponent<Image>();
    // Keeps the mark from being a hit target, so the tap lands on the toggle's own image.
    mark.raycastTarget = false;
    t.SetGraphic(&mark);
    std::vector<bool> values;
    t.onValueChanged.Add(Delegate<void(bool)>::Lambda([&](bool v) { values.push_back(v); }));
    Tap({540, 960});
    // The toggle starts switched on, so the first tap turns it off and hides the mark.
    EXPECT_FALSE(t.isOn());
    EXPECT_FALSE(mark.enabled());
    t.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark.enabled());
    // The silent setter updates the mark but adds no entry, so only the tap's false is recorded.
    EXPECT_EQ(values, std::vector<bool>{false});
}

TEST_F(UiEvents, EventSystemIsInstalledOnceAndOutlivesSceneLoads) {
    // The fixture's constructor has already installed the UI, so this call too returns the
    // existing system.
    EventSystem& es = ui::Install(world.runtime());
    EXPECT_EQ(&ui::Install(world.runtime()), &es);
    EXPECT_EQ(EventSystem::current(), &es);
    int clicks = 0;
    world.runtime().RegisterScene("Game", [&] {
        auto& c = GameObject::Create("Canvas").AddComponent<Canvas>();
        ButtonAt("play", {540, 960}, {200, 200}, &clicks, &c.gameObject());
    });
    world.runtime().LoadScene("Game");
    world.Step();
    // Exactly one means the load neither removed the event system nor added a second. The tap then
    // shows that it serves the objects of the new scene.
    EXPECT_EQ(world.runtime().FindObjectsOfType<EventSystem>().size(), 1u);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}
