// Preference files as Windows editors save them: with a UTF-8 or UTF-16 byte order mark and
// any line end. Each is read by its keys and written back in its own encoding.
#include <ostream>
#include <string>
#include <tuple>

#include "tests/unit/settings/PreferenceHost.h"

namespace {

enum class Encoding { Bytes, Utf8Mark, Utf16LE, Utf16BE };

// The file's bytes for text whose characters are all below 0x100, each one unit.
std::string Encoded(Encoding encoding, const std::string& text) {
    switch (encoding) {
    case Encoding::Bytes:
        return text;
    case Encoding::Utf8Mark:
        return "\xEF\xBB\xBF" + text;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        const bool little = encoding == Encoding::Utf16LE;
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (char c : text)
            bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
        return bytes;
    }
    }
    return text;
}

// What a save writes for text with LF line ends: the platform's text mode for one byte a
// unit, CR LF in UTF-16 as Notepad writes it.
std::string Written(Encoding encoding, const std::string& text) {
    if (encoding == Encoding::Bytes || encoding == Encoding::Utf8Mark)
        return Encoded(encoding, OnDisk(text));
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return Encoded(encoding, crlf);
}

const char* const kEncodingNames[] = {"Bytes", "Utf8Mark", "Utf16LE", "Utf16BE"};

struct LineEnd {
    const char* name;
    const char* between; // between two lines
    const char* last;    // after the last one
};

const LineEnd kLineEnds[] = {
    {"CrLf", "\r\n", "\r\n"}, {"Lf", "\n", "\n"}, {"Cr", "\r", "\r"}, {"NoFinalBreak", "\r\n", ""}};

// Test names and their parameters read as words.
void PrintTo(Encoding encoding, std::ostream* out) {
    *out << kEncodingNames[static_cast<int>(encoding)];
}
void PrintTo(const LineEnd& end, std::ostream* out) {
    *out << end.name;
}

class EachEncodingAndLineEnd : public ::testing::TestWithParam<std::tuple<Encoding, LineEnd>>,
                               public PreferenceHost {
protected:
    EachEncodingAndLineEnd() : PreferenceHost(kUtf16Host) {}
    Encoding encoding() const { return std::get<0>(GetParam()); }
    // The lines joined by the parameter's line end.
    std::string Content(std::initializer_list<std::string> lines) const {
        const LineEnd& end = std::get<1>(GetParam());
        std::string text;
        for (const std::string& line : lines)
            text += line + (&line == lines.end() - 1 ? end.last : end.between);
        return Encoded(encoding(), text);
    }
};

class EachEncoding : public ::testing::TestWithParam<Encoding>, public PreferenceHost {
protected:
    EachEncoding() : PreferenceHost(kUtf16Host) {}
};

const std::string kOddPair = WithZeros("odd\0key=\x01\x1A\xFF v");

} // namespace

TEST_P(EachEncodingAndLineEnd, TheFirstKeyIsReadAndASaveKeepsEncodingAndEveryPair) {
    Put(Content({"QMSTAFFSETP_WINDOWX=10", kOddPair, "QMSTAFFSETP_WINDOWY = 20"}));
    Put(Content({"QMSTAFFSETPANEL_WINDOWSHADE=1"}), kOptionsFileName);
    EXPECT_EQ("1", Load("QMSTAFFSETPANEL_WINDOWSHADE", false));
    EXPECT_EQ("10", Load("QMSTAFFSETP_WINDOWX"));
    EXPECT_EQ("20", Load("QMSTAFFSETP_WINDOWY"));

    EXPECT_TRUE(Save("QMSTAFFSETP_WINDOWX", "11"));
    EXPECT_TRUE(Save("QMSTAFFSETP_WINDOWY", "21"));
    EXPECT_EQ(
        Written(encoding(), "QMSTAFFSETP_WINDOWX=11\n" + kOddPair + "\nQMSTAFFSETP_WINDOWY=21\n"),
        Disk())
        << "no second pair of position keys";
    EXPECT_EQ("11", Load("QMSTAFFSETP_WINDOWX"));
}

INSTANTIATE_TEST_SUITE_P(Files, EachEncodingAndLineEnd,
                         ::testing::Combine(::testing::Values(Encoding::Bytes, Encoding::Utf8Mark,
                                                              Encoding::Utf16LE, Encoding::Utf16BE),
                                            ::testing::ValuesIn(kLineEnds)),
                         [](const auto& info) {
                             return std::string(
                                        kEncodingNames[static_cast<int>(std::get<0>(info.param))]) +
                                    std::get<1>(info.param).name;
                         });

// The bytes themselves, written out once for each encoding.
TEST(PreferenceEncodingBytes, ASaveWritesTheMarkAndTheUnitsInTheFilesOrder) {
    const struct {
        std::string before, after;
    } files[] = {
        {"\xEF\xBB\xBF"
         "a=1\r\n",
         "\xEF\xBB\xBF" + OnDisk("a=2\n")},
        {WithZeros("\xFF\xFE"
                   "a\0=\0"
                   "1\0\r\0\n\0"),
         WithZeros("\xFF\xFE"
                   "a\0=\0"
                   "2\0\r\0\n\0")},
        {WithZeros("\xFE\xFF\0a\0=\0"
                   "1\0\n"),
         WithZeros("\xFE\xFF\0a\0=\0"
                   "2\0\r\0\n")},
    };
    for (const auto& file : files) {
        PreferenceHost prefs(kUtf16Host);
        prefs.Put(file.before);
        EXPECT_TRUE(prefs.Save("A", "2"));
        EXPECT_EQ(file.after, prefs.Disk());
    }
}

TEST_P(EachEncoding, AFileOfItsMarkAloneGetsTheSavedPairAfterTheMark) {
    Put(Encoded(GetParam(), ""));
    EXPECT_EQ("(none)", Load("QMSTAFFSETP_WINDOWX"));
    EXPECT_TRUE(Save("QMSTAFFSETP_WINDOWX", "5"));
    EXPECT_EQ(Written(GetParam(), "QMSTAFFSETP_WINDOWX=5\n"), Disk());
}

INSTANTIATE_TEST_SUITE_P(Files, EachEncoding,
                         ::testing::Values(Encoding::Bytes, Encoding::Utf8Mark, Encoding::Utf16LE,
                                           Encoding::Utf16BE),
                         [](const auto& info) {
                             return std::string(kEncodingNames[static_cast<int>(info.param)]);
                         });

// Units whose bytes look like line ends or Ctrl-Z, and one beyond Latin-1, stay what they are:
// UTF-16 is written in binary, whatever text mode would make of an 0A byte.
TEST_F(UnicodeHost, UnitsOfAUtf16FileComeBackAsTheyWere) {
    const std::string units = WithZeros("k\0=\0\x0A\x01\x0D\x01\x1A\x00\xE5\x65");
    Put(WithZeros("\xFF\xFE") + units + WithZeros("\r\0\n\0x\0=\0001\0"));
    EXPECT_TRUE(Save("x", "2"));
    EXPECT_EQ(WithZeros("\xFF\xFE") + units + WithZeros("\r\0\n\0x\0=\0002\0\r\0\n\0"), Disk());
}

TEST_F(UnicodeHost, AUtf16FileThatEndsInHalfAUnitIsReadButNotWrittenOver) {
    const std::string broken = WithZeros("\xFF\xFEx\0=\0001\0\r\0\n\0y");
    Put(broken);
    EXPECT_EQ("1", Load("x"));
    EXPECT_FALSE(Save("x", "2"));
    EXPECT_EQ(broken, Disk());
    EXPECT_FALSE(ReplacementLeftBehind());
}

TEST_F(UnicodeHost, APartOfAMarkIsOrdinaryBytes) {
    Put("\xEF\xBB"
        "a=1\n");
    EXPECT_EQ("(none)", Load("a"));
    EXPECT_TRUE(Save("\xEF\xBB"
                     "a",
                     "2"));
    EXPECT_EQ(OnDisk("\xEF\xBB"
                     "a=2\n"),
              Disk());
}
