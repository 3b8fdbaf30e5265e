// The tips of the panel's rows, read from the sample score and from scores made for the case.
#include <gtest/gtest.h>

#include "simhost/documents/HostText.h"
#include "simhost/documents/ScenarioScores.h"
#include "staffsetpanel/StaffSetTip.h"
#include "tests/support/StaffSetSession.h"

namespace {

// Starts the text as "(none)" so that a tip the call never wrote stays visible in the comparison;
// a false return is recorded as a failure naming the row, yet the text is still returned.
std::string TipOf(int32_t row) {
    NKString tip("(none)");
    EXPECT_TRUE(StaffSetRowTip(&tip, row)) << "row " << row;
    return Utf16ToUtf8(tip.WideText());
}

// Puts CR LF between lines and none after the last: {"a", "b"} gives "a\r\nb", and an empty list
// gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

// One entry per staff from first to last inclusive, the second field falling by 300 each step:
// StavesFromTo(1, 3) gives {1, 0}, {2, -300}, {3, -600}; first greater than last gives an empty
// list.
std::vector<ListEntry> StavesFromTo(int first, int last) {
    std::vector<ListEntry> list;
    for (int staff = first; staff <= last; ++staff)
        list.push_back({static_cast<uint16_t>(staff), -300 * (staff - first)});
    return list;
}

} // namespace

// One row of each kind: a named set, a set without a name, an empty set, and row 0, which counts
// all staves and lists only those in no set. Row 9 lies past the list, so the call fails and
// leaves the text it was given.
TEST(StaffSetTip, EachKindOfRowOfTheSampleScore) {
    StaffSetSession session;
    EXPECT_EQ(Lines({"Set 1: Woodwinds", "7 staves, top to bottom:", "Piccolo", "Flute", "Oboe",
                     "Clarinet in B\u266D 1", "Clarinet in B\u266D 2", "Bassoon",
                     "Alto Saxophone in E\u266D"}),
              TipOf(1));
    EXPECT_EQ(Lines({"Set 3: (No Name)", "5 staves, top to bottom:", "Violin I", "Violin II",
                     "Viola", "Violoncello", "Contrabass"}),
              TipOf(3));
    EXPECT_EQ(Lines({"Set 2 is empty.", "To make a set here, select staves in the score, "
                                        "choose this row and press Create Set."}),
              TipOf(2));
    EXPECT_EQ(Lines({"All Staves: 20 staves", "8 staves in no set:", "Horn in F 1", "Horn in F 2",
                     "Trumpet in B\u266D", "Trombone", "Tuba", "Timpani", "Percussion", "Harp"}),
              TipOf(0));
    NKString untouched("x");
    EXPECT_FALSE(StaffSetRowTip(&untouched, 9)) << "the list has no row 9";
    EXPECT_EQ("x", Utf16ToUtf8(untouched.WideText()));
}

// Staff 12's "txbl" record is overwritten with an empty text, so the tip falls back to "Staff #12"
// and uses the singular "1 staff:". Putting staves 1 to 20 into set 7 then leaves none outside a
// set, and row 0 says so instead of listing.
TEST(StaffSetTip, OneStaffAndAStaffWithoutANameAndNoStaffLeftOver) {
    StaffSetSession session;
    session.SetList(6, {{12, 0}});
    session.document.Records().Put({SimTag("txbl"), 12, 0}, EncodeHostText(session.version, ""));
    EXPECT_EQ(Lines({"Set 6: (No Name)", "1 staff:", "Staff #12"}), TipOf(6));
    session.SetList(7, StavesFromTo(1, 20));
    EXPECT_EQ(Lines({"All Staves: 20 staves", "Every staff is in a set."}), TipOf(0));
}

// The name comes back whole, accents, CJK characters and dash included, however wide it is.
TEST(StaffSetTip, NamesInAnyScriptAreShownWhole) {
    StaffSetSession session;
    ASSERT_TRUE(session.Run(
        {0, 4, "Cordes à l'archet, 弦楽器 — a name far wider than its column", 14, 15}));
    EXPECT_EQ(Lines({"Set 4: Cordes à l'archet, 弦楽器 — a name far wider than its column",
                     "2 staves, top to bottom:", "Percussion", "Harp"}),
              TipOf(4));
}

// A set of 400 staves names its first twelve from the top and counts the rest.
TEST(StaffSetTip, ALongSetNamesTwelveAndCountsTheRest) {
    StaffSetSession session(0x12050000, false);
    SimDocument& score = AddGeneratedScore(session.host, 3200, 0);
    // The tip takes no document, so the generated score must be made current before TipOf reads
    // it.
    ASSERT_TRUE(session.host.SwitchToDocument(score.Id()));
    // Even sets of the generated score have no name; every tenth staff has no name text.
    std::vector<std::string> expected = {"Set 2: (No Name)", "400 staves, top to bottom:"};
    // Set 2 starts at staff 401; 410 is the one multiple of ten among the first twelve, so it
    // alone reads "Staff #410".
    for (int staff = 401; staff <= 412; ++staff)
        expected.push_back(staff % 10 ? "Staff " + std::to_string(staff)
                                      : "Staff #" + std::to_string(staff));
    // 400 staves less the 12 named leaves 388.
    expected.push_back("and 388 more");
    EXPECT_EQ(Lines(expected), TipOf(2));
}
