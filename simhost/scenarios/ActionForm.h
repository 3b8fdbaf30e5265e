// The form of one scenario action, as its row in the table of actions writes it and as
// `VARLUNE --script-help` shows it: "select staves <number> to <number>". Literal words must
// be written as they stand; a placeholder word stands for an argument of its kind and may
// carry punctuation after it, which the line must carry too ("move panel to <number>,
// <number>" reads "move panel to 120, 80"). "<text>..." takes the rest of the line, any
// number of texts, none included; it comes last.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a line gave for the placeholders of its action's form, by kind, each kind counted
// from 0 in the form's order: in "host sets set <number> to staves <number> to <number>",
// Number(2) is the last staff. Asking for a placeholder the form does not have is a fault of
// the action's row and throws std::out_of_range.
class ActionArguments {
public:
    int Number(size_t i) const { return numbers_.at(i); }
    uint32_t Hex(size_t i) const { return hexes_.at(i); }
    // Each <text> and <key>, then each text of "<text>...".
    const std::string& Text(size_t i) const { return texts_.at(i); }
    const std::vector<std::string>& Texts() const { return texts_; }

private:
    friend class ActionForm;
    std::vector<int> numbers_;
    std::vector<uint32_t> hexes_;
    std::vector<std::string> texts_;
};

// A value for one placeholder when a line is written from a form: a number for <number> and
// <hex>, a text for the others.
struct FormValue {
    FormValue(long long value) : number(value) {}
    FormValue(std::string value) : text(std::move(value)) {}
    FormValue(const char* value) : text(value) {}

    long long number = 0;
    std::string text;
};

class ActionForm {
public:
    // form: words separated by single blanks, the first one literal. A placeholder this class
    // does not know never matches, so a mistyped one leaves an action that no line can name.
    // Not explicit: a row of the table of actions writes its form as it reads.
    ActionForm(const char* form);

    const std::string& Text() const { return text_; }
    const std::string& FirstWord() const { return parts_.front().literal; }

    // True when words (a line split as Scenario.h splits it) take this form; arguments then
    // holds what the placeholders stood for, and is left as it was otherwise. A <number> must
    // fit an int, a <hex> 32 bits.
    bool Match(const std::vector<std::string>& words, ActionArguments& arguments) const;

    // The line of this form with values for its placeholders in the form's order: numbers
    // in decimal, <hex> as 0x and capitals, each <text> in quotes (so a text with blanks, or
    // none, stays one word), a <key> as it is. "<text>..." takes the values left. The texts
    // must not hold a quote, which the language cannot write. Too few values throw
    // std::out_of_range.
    std::string Line(const std::vector<FormValue>& values) const;

    // Each kind of placeholder, and what a line may write for it.
    struct PlaceholderMeaning {
        std::string placeholder;
        std::string meaning;
    };
    static std::vector<PlaceholderMeaning> PlaceholderMeanings();

private:
    enum class PartKind { Word, Number, Hex, Text, Texts, Key, Unknown };
    struct Part {
        PartKind kind;
        std::string literal; // the word itself, or the punctuation after a placeholder
    };
    struct Placeholder {
        const char* word;
        PartKind kind;
        std::string meaning; // what a line may write for it
    };

    static const std::vector<Placeholder>& Placeholders();

    static Part ReadPart(const std::string& word);
    static bool MatchPart(const Part& part, const std::string& word, ActionArguments& arguments);
    static std::string WritePart(const Part& part, const FormValue& value);

    std::string text_;
    std::vector<Part> parts_;
};
