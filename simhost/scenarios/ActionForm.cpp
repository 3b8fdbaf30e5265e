/*
 * Describes a scripted action as a form of space-separated parts, such as "press <key>". Each part
 * is either a literal word or a placeholder that may carry a literal suffix. The constructor
 * splits the form into parts. Match checks a line's words against the parts and collects numbers,
 * hex values and texts in order. Line does the reverse, writing values back into the form's shape.
 * Placeholders lists every kind that ReadPart recognises.
 */
#include "simhost/scenarios/ActionForm.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "simhost/desktop/UserInput.h"

namespace {

// The whole word must be read, without a range error and within low to high. strtoll accepts a
// sign, and for base 16 a "0x" prefix, so "0x10" gives 16, while "12abc" fails. value is written
// even when the word is refused.
bool ReadNumber(const std::string& word, int base, long long low, long long high,
                long long& value) {
    if (word.empty())
        return false;
    char* end = nullptr;
    // strtoll only sets errno on failure, so any earlier value must be cleared first.
    errno = 0;
    value = std::strtoll(word.c_str(), &end, base);
    return *end == '\0' && errno == 0 && value >= low && value <= high;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

// Built once, on the first call.
const std::vector<ActionForm::Placeholder>& ActionForm::Placeholders() {
    static const std::vector<Placeholder> placeholders = {
        {"<number>", PartKind::Number, "a whole number: 3, -40"},
        {"<hex>", PartKind::Hex, "a hexadecimal number: 0x10FFFFFF"},
        {"<text>", PartKind::Text, "one word, or words in quotes: \"&Create Set\""},
        {"<text>...", PartKind::Texts, "any number of texts, none included"},
        {"<key>", PartKind::Key,
         "a key: " + UserInput::KeyNames() +
             " (the context-menu key), a letter or digit; after Shift+ or Alt+ when held with it"},
    };
    return placeholders;
}

// A placeholder part keeps, as its literal, what follows the placeholder: "<number>th" becomes a
// Number part with literal "th". An unrecognised "<...>" word becomes Unknown, which MatchPart
// never accepts.
ActionForm::Part ActionForm::ReadPart(const std::string& word) {
    if (word.empty() || word[0] != '<')
        return {PartKind::Word, word};
    // The longest placeholder the word starts with: "<text>..." is not "<text>" and "...".
    const Placeholder* longest = nullptr;
    for (const Placeholder& placeholder : Placeholders())
        if (StartsWith(word, placeholder.word) &&
            (!longest || std::strlen(placeholder.word) > std::strlen(longest->word)))
            longest = &placeholder;
    if (!longest)
        return {PartKind::Unknown, word};
    return {longest->kind, word.substr(std::strlen(longest->word))};
}

ActionForm::ActionForm(const char* form) : text_(form) {
    // Because the loop runs while start <= size, an empty form gives one empty word. A double
    // space, as in "a  b", gives an empty part between "a" and "b".
    for (size_t start = 0; start <= text_.size();) {
        size_t end = text_.find(' ', start);
        if (end == std::string::npos)
            end = text_.size();
        parts_.push_back(ReadPart(text_.substr(start, end - start)));
        start = end + 1;
    }
}

// The placeholder's value is the word minus its literal suffix: "<number>px" takes "40px" as 40
// and refuses "40em".
bool ActionForm::MatchPart(const Part& part, const std::string& word, ActionArguments& arguments) {
    if (part.kind == PartKind::Word)
        return word == part.literal;
    if (!EndsWith(word, part.literal))
        return false;
    const std::string value = word.substr(0, word.size() - part.literal.size());
    long long number = 0;
    switch (part.kind) {
    case PartKind::Number:
        // Numbers must fit an int.
        if (!ReadNumber(value, 10, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                        number))
            return false;
        arguments.numbers_.push_back(static_cast<int>(number));
        return true;
    case PartKind::Hex:
        // The lower bound of 0 refuses "-1", and the upper bound keeps the value within 32 bits.
        if (!ReadNumber(value, 16, 0, std::numeric_limits<uint32_t>::max(), number))
            return false;
        arguments.hexes_.push_back(static_cast<uint32_t>(number));
        return true;
    case PartKind::Text:
    case PartKind::Texts:
    // Keys and texts share one list, in the order they appear in the line.
    case PartKind::Key:
        arguments.texts_.push_back(value);
        return true;
    default:
        return false;
    }
}

// A Texts part takes every remaining word, so any parts after it are never checked. Leftover words
// make the match fail, and arguments change only when the whole line matches.
bool ActionForm::Match(const std::vector<std::string>& words, ActionArguments& arguments) const {
    ActionArguments found;
    size_t next = 0;
    for (const Part& part : parts_) {
        if (part.kind == PartKind::Texts) {
            while (next < words.size())
                if (!MatchPart(part, words[next++], found))
                    return false;
            break;
        }
        if (next == words.size() || !MatchPart(part, words[next++], found))
            return false;
    }
    if (next != words.size())
        return false;
    arguments = std::move(found);
    return true;
}

// Hex values are written as uppercase with "0x", and keys are bare. Text and any other part are
// quoted.
std::string ActionForm::WritePart(const Part& part, const FormValue& value) {
    switch (part.kind) {
    case PartKind::Number:
        return std::to_string(value.number) + part.literal;
    case PartKind::Hex: {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(value.number));
        return hex + part.literal;
    }
    case PartKind::Key:
        return value.text + part.literal;
    default:
        return "\"" + value.text + "\"" + part.literal;
    }
}

// Values are used in order, and a Texts part takes all that remain. Too few values for a single
// placeholder throw std::out_of_range from at.
std::string ActionForm::Line(const std::vector<FormValue>& values) const {
    std::string line;
    auto add = [&line](const std::string& word) { line += (line.empty() ? "" : " ") + word; };
    size_t next = 0;
    for (const Part& part : parts_) {
        if (part.kind == PartKind::Word)
            add(part.literal);
        else if (part.kind == PartKind::Texts)
            while (next < values.size())
                add(WritePart(part, values[next++]));
        else
            add(WritePart(part, values.at(next++)));
    }
    return line;
}

// Pairs each placeholder's word with its meaning, in the order Placeholders lists them.
std::vector<ActionForm::PlaceholderMeaning> ActionForm::PlaceholderMeanings() {
    std::vector<PlaceholderMeaning> meanings;
    for (const Placeholder& placeholder : Placeholders())
        meanings.push_back({placeholder.word, placeholder.meaning});
    return meanings;
}
