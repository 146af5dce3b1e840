/*
 * Turns one pointer snapshot and the queued keyboard input into handler calls and text edits.
 * Press raycasts, settles the focus and stores a handler for each kind of event; Move and Release
 * send to those stored targets, and Release raycasts again to judge the click. EndPress clears
 * that state. Typing is applied last, so it reaches a field focused by a press in the same call.
 */
#include "engine/ui/EventSystem.h"

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/SafeCall.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiWalk.h"

namespace engine {
namespace {

// The nearest active component on g or its ancestors that implements I.
template <class I>
Component* FindHandler(GameObject* g) {
    // Inactive components are skipped, so an enabled handler further up can take the event. The
    // interfaces do not derive from Component, hence the dynamic_cast.
    for (; g; g = g->parent())
        for (auto& c : g->components())
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}

// The target was chosen at press time, so it is checked again: one destroyed or disabled since
// then gets nothing.
template <class I, class F>
void Send(const Handle<Component>& target, const char* where, F&& call) {
    Component* c = target.get();
    if (!c || !c->isActiveAndEnabled()) return;
    if (I* h = dynamic_cast<I*>(c)) SafeCall(where, [&] { call(*h); });
}

}  // namespace

bool EventSystem::IsPointerOverUI() {
    return IsPointerOverUI(Input::pointer().position);
}

bool EventSystem::IsPointerOverUI(glm::vec2 p) {
    const Runtime* rt = Runtime::TryCurrent();
    return rt && ui::Raycast(*rt, p) != nullptr;
}

void EventSystem::FeedText(std::string_view utf8) {
    // Text and keys share one queue to keep their order; Key::Enter only fills the slot here, as
    // isKey is false.
    if (EventSystem* es = current(); es && !utf8.empty())
        es->typed_.push_back({false, Key::Enter, std::string(utf8)});
}

void EventSystem::FeedKey(Key key) {
    if (EventSystem* es = current()) es->typed_.push_back({true, key, {}});
}

bool EventSystem::WantsTextInput() {
    const EventSystem* es = current();
    return es && es->focused_;
}

void EventSystem::OnEnable() {
    current_ = Handle<EventSystem>(this);
}

void EventSystem::OnDisable() {
    EndPress();
    // Another system may have become current since, and its handle must stay.
    if (current_.get() == this) current_.reset();
}

void EventSystem::Process(const PointerState& pointer) {
    Runtime& rt = Runtime::Current();
    if (pointer.down) Press(rt, pointer.position);
    if (pressing_ && pointer.position != data_.position) Move(pointer.position);
    if (pointer.up && pressing_) Release(rt, pointer.position);
    ApplyTyping();
}

void EventSystem::Press(Runtime& rt, glm::vec2 at) {
    EndPress();
    GameObject* hit = ui::Raycast(rt, at);
    data_ = {};
    data_.position = data_.pressPosition = at;
    data_.hit = Handle<GameObject>(hit);

    // A press anywhere else ends an edit.
    InputField* field = nullptr;
    // A field that is not interactable is passed over; finding none leaves null, which drops the
    // focus.
    for (GameObject* g = hit; g && !field; g = g->parent())
        if (auto* f = g->GetComponent<InputField>(); f && f->IsInteractable()) field = f;
    // The old field's onEndEdit runs in here, before the handler searches, so they skip any
    // component it disabled.
    SetFocus(field);

    downTarget_ = Handle<Component>(FindHandler<IPointerDownHandler>(hit));
    upTarget_ = Handle<Component>(FindHandler<IPointerUpHandler>(hit));
    clickTarget_ = Handle<Component>(FindHandler<IPointerClickHandler>(hit));
    dragTarget_ = Handle<Component>(FindHandler<IDragHandler>(hit));
    Component* taker = downTarget_ ? downTarget_.get() : clickTarget_.get();
    data_.pressed = Handle<GameObject>(taker ? &taker->gameObject() : hit);
    pressing_ = true;
    clickEligible_ = bool(clickTarget_);
    Send<IPointerDownHandler>(downTarget_, "OnPointerDown",
                              [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Move(glm::vec2 at) {
    data_.delta = at - data_.position;
    data_.position = at;
    if (!dragTarget_) return;
    // Measured straight from the press point: (100, 100) to (106, 108) is exactly 10 pixels,
    // enough at the default threshold. OnBeginDrag and the first OnDrag then go out in the same
    // call.
    if (!data_.dragging && glm::length(at - data_.pressPosition) >= dragThreshold) {
        data_.dragging = true;
        // Dragging something other than the pressed control (a list under a button) is no click.
        if (dragTarget_.get() != clickTarget_.get()) clickEligible_ = false;
        Send<IDragHandler>(dragTarget_, "OnBeginDrag",
                           [&](IDragHandler& h) { h.OnBeginDrag(data_); });
    }
    if (data_.dragging)
        Send<IDragHandler>(dragTarget_, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(Runtime& rt, glm::vec2 at) {
    data_.position = at;
    data_.hit = Handle<GameObject>(ui::Raycast(rt, at));
    Send<IPointerUpHandler>(upTarget_, "OnPointerUp",
                            [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // Handlers are compared, not hit objects, so pressing a button's label and releasing on its
    // background still clicks.
    Component* releasedOn = FindHandler<IPointerClickHandler>(data_.hit.get());
    if (clickEligible_ && releasedOn && releasedOn == clickTarget_.get())
        Send<IPointerClickHandler>(clickTarget_, "OnPointerClick",
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    if (data_.dragging)
        Send<IDragHandler>(dragTarget_, "OnEndDrag", [&](IDragHandler& h) { h.OnEndDrag(data_); });
    // Cleared first, or EndPress would send a second OnPointerUp.
    pressing_ = false;
    EndPress();
}

void EventSystem::EndPress() {
    if (pressing_) {
        // Let a held control forget its pressed look.
        Send<IPointerUpHandler>(upTarget_, "OnPointerUp",
                                [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    }
    pressing_ = false;
    clickEligible_ = false;
    downTarget_.reset();
    upTarget_.reset();
    clickTarget_.reset();
    dragTarget_.reset();
    data_.pressed.reset();
    data_.dragging = false;
}

void EventSystem::SetFocus(InputField* field) {
    InputField* old = focused_.get();
    if (old == field) return;
    if (old) old->DeactivateInputField();
    focused_ = Handle<InputField>(field);
    // Cancel restores this snapshot. Focusing the same field again returns earlier, so the text
    // from the start of the edit is kept.
    if (field) field->original_ = field->text_;
}

void EventSystem::ApplyTyping() {
    if (typed_.empty()) return;
    // Moved out first, so input fed by a listener waits for the next call instead of growing the
    // list being walked.
    auto pending = std::move(typed_);
    typed_.clear();
    for (const Typed& t : pending) {
        // Looked up for each entry because Enter and Escape drop the focus: after "ab", Enter,
        // "c", the "c" is discarded unless a listener has focused a field again.
        InputField* f = focused_.get();
        if (!f || !f->isActiveAndEnabled()) break;
        if (!t.isKey) {
            f->Insert(t.text);
            continue;
        }
        switch (t.key) {
            case Key::Backspace:
                f->Backspace();
                break;
            case Key::Enter:
                f->Submit();
                break;
            case Key::Escape:
                f->Cancel();
                break;
        }
    }
}

EventSystem& InstallEventSystem(Runtime& rt) {
    // A nonzero systemId_ marks a system that already has its UI-phase step, so a repeated call
    // returns it instead of adding another.
    for (EventSystem* es : rt.FindObjectsOfType<EventSystem>(true))
        if (es->systemId_ != 0) return *es;
    GameObject& g = rt.CreateObject("EventSystem");
    rt.DontDestroyOnLoad(g);
    EventSystem& es = g.AddComponent<EventSystem>();
    // The step captures a handle, so it does nothing once the component is gone.
    Handle<EventSystem> h(es);
    es.systemId_ = rt.AddSystem(Phase::UiEvents, [h] {
        if (EventSystem* e = h.get(); e && e->isActiveAndEnabled()) e->Process(Input::pointer());
    });
    return es;
}

namespace ui {
EventSystem& Install(Runtime& rt) {
    return InstallEventSystem(rt);
}
}  // namespace ui

}  // namespace engine
