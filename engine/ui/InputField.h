#pragma once
// A one-line text entry. A press focuses it; typed text goes to the focused field through the
// event system; Enter or a press elsewhere ends the edit, Escape restores the text and ends it.
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;      // code points; 0 or less: no limit
    Handle<Text> textComponent;  // shows the text
    Handle<Text> placeholder;    // enabled while the text is empty
    MulticastDelegate<void(const std::string&)> onValueChanged;
    MulticastDelegate<void(const std::string&)> onEndEdit;

    // A masked field shows one '*' per character, for secrets; text() is still the typed text.
    bool masked() const { return masked_; }
    void SetMasked(bool on);

    const std::string& text() const { return text_; }
    // Filtered by the content type and the limit; notifies when the text changes.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    // Keyboard input of the focused field.
    void Insert(std::string_view utf8);
    void Backspace();
    void Submit();
    void Cancel();

    void Start() override { Refresh(); }
    void OnDisable() override;

private:
    friend class EventSystem;
    // `typed` appended to `base`, keeping only what the content type and the limit allow.
    std::string Accept(std::string base, std::string_view typed) const;
    void Refresh();
    void Assign(std::string value, bool notify);

    std::string text_;
    std::string original_;
    bool masked_ = false;
};

}  // namespace engine
