#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"

namespace engine {

/// A component that shows a text.
class ITextDisplay {
public:
    virtual ~ITextDisplay() = default;
    virtual const std::string& GetText() const = 0;
    virtual void SetText(std::string text) = 0;
};

/// A component that gives the `Localize` beside it the values of a term's placeholders.
class IParameterProvider {
public:
    virtual ~IParameterProvider() = default;
    virtual std::optional<std::string> GetParameterValue(const std::string& name) const = 0;
};

/// Keeps the text of its object in the current language, until code writes another text there.
class Localize : public Component {
public:
    static void Describe(Type<Localize>& type);

    /// The term that it shows: in the phone form its touch term, where it has one.
    const std::string& Term() const;
    /// Shows the term at once, also while hidden. An empty term leaves the text alone. The values of its
    /// placeholders come from the lookup, if one is given, each time the text is made (so that a value that
    /// is itself a term follows the language too); else from the object's `IParameterProvider`.
    void SetTerm(std::string term, Localization::Lookup values = {});

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Show();
    void Refresh();

    std::string _term;
    /// Words the text for a finger in place of a pointer: "tap" where the term says "click".
    std::string _touchTerm;
    Localization::Lookup _values;
    /// What it last wrote; at first the empty text of a label that only a term fills.
    std::string _shown;
    std::string _language;
};

} // namespace engine
