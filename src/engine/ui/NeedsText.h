#pragma once

#include "engine/ui/InputField.h"

namespace engine {

/// Keeps the control that it sits on usable only while each field that the control sends holds more than
/// blanks, and shows it disabled otherwise. Whoever handles the fields' Enter asks `IsFilled` too.
class NeedsText : public Component {
public:
    List<Ref<InputField>> fields;

    static void Describe(Type<NeedsText>& type);

    /// Whether a text is worth sending: not when it is empty or only blanks.
    static bool IsFilled(std::string_view text);
    /// Whether every field that shows holds something to send: a field switched off asks for nothing.
    static bool AllFilled(const List<Ref<InputField>>& fields);
    /// Looks at the fields again, after a change that they do not report (a silent setter).
    void Refresh();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFieldChanged(const std::string& /*text*/) { Refresh(); }
};

} // namespace engine
