/*
 * Keeps the text of one entry field and reports its edits. Typed and assigned text is filtered by
 * Accept and stored by Assign, which updates the visible components and then notifies. The focus
 * itself lives in the current EventSystem, so starting or ending an edit goes through it, and
 * without one a field cannot be focused.
 */
#include "engine/ui/InputField.h"

#include "engine/core/SafeCall.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

std::string InputField::Accept(std::string base, std::string_view typed) const {
    const size_t limit = characterLimit > 0 ? size_t(characterLimit) : size_t(-1);
    size_t count = ui::utf8::Count(base);
    for (size_t i = 0; i < typed.size();) {
        // One code point at a time, so a limit never splits a character.
        size_t len = 1;
        while (i + len < typed.size() &&
               ui::utf8::IsContinuation(static_cast<unsigned char>(typed[i + len])))
            ++len;
        const std::string_view cp = typed.substr(i, len);
        i += len;
        const char c = cp[0];
        bool ok = false;
        switch (contentType) {
            case ContentType::Standard:
                // Drops control characters such as tab and newline; the lead byte of a multi-byte
                // character is above 0x7F and passes.
                ok = static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
                break;
            case ContentType::IntegerNumber:
                // base grows as characters are accepted, so a minus sign counts only in first
                // place: "1-2" becomes "12".
                ok = IsDigit(c) || (c == '-' && base.empty());
                break;
            case ContentType::DecimalNumber:
                ok = IsDigit(c) || (c == '-' && base.empty()) ||
                     (c == '.' && base.find('.') == std::string::npos);
                break;
            case ContentType::Alphanumeric:
                ok = IsDigit(c) || IsAsciiLetter(c);
                break;
        }
        // A refused character is skipped and the rest still tried. Text already in base is never
        // cut, even when it exceeds the limit.
        if (!ok || count >= limit) continue;
        base.append(cp);
        ++count;
    }
    return base;
}

void InputField::Assign(std::string value, bool notify) {
    // Setting the same text again neither refreshes nor notifies.
    if (value == text_) return;
    text_ = std::move(value);
    // Comes before the notification, so listeners find the components already showing the new
    // text.
    Refresh();
    if (notify)
        onValueChanged.InvokeWith([](auto&& f) { SafeCall("InputField.onValueChanged", f); },
                                  text_);
}

void InputField::SetText(std::string_view value) {
    Assign(Accept({}, value), true);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    Assign(Accept({}, value), false);
}

bool InputField::isFocused() const {
    const EventSystem* es = EventSystem::current();
    return es && es->focusedInput() == this;
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // SetFocus also ends the previous field's edit and records the text Cancel returns to.
    if (EventSystem* es = EventSystem::current()) es->SetFocus(this);
}

void InputField::DeactivateInputField() {
    EventSystem* es = EventSystem::current();
    if (!es || es->focusedInput() != this) return;
    // Cleared before the listeners run, so they see the field unfocused and a nested call returns
    // above without reporting the end twice.
    es->focused_.reset();
    onEndEdit.InvokeWith([](auto&& f) { SafeCall("InputField.onEndEdit", f); }, text_);
}

void InputField::Insert(std::string_view utf8) {
    if (!IsInteractable()) return;
    Assign(Accept(text_, utf8), true);
}

void InputField::Backspace() {
    if (!IsInteractable() || text_.empty()) return;
    std::string shorter = text_;
    ui::utf8::PopBack(shorter);
    Assign(std::move(shorter), true);
}

void InputField::Submit() {
    DeactivateInputField();
}

void InputField::Cancel() {
    if (!isFocused()) return;
    // Restored before the edit ends, so onValueChanged comes first and onEndEdit receives the
    // original text.
    Assign(original_, true);
    DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling a focused field ends its edit, keeping what was typed.
    DeactivateInputField();
}

void InputField::SetMasked(bool on) {
    masked_ = on;
    Refresh();
}

void InputField::Refresh() {
    // Counts code points, not bytes, so a two-byte character still shows one star.
    if (Text* t = textComponent.get())
        t->text = masked_ ? std::string(ui::utf8::Count(text_), '*') : text_;
    if (Text* p = placeholder.get(); p && !p->IsDestroyed()) p->SetEnabled(text_.empty());
}

}  // namespace engine
