// The selected region: its record bytes and its comparison.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/data/NKMusicRegion.h"
#include "tests/unit/data/StaffTestSupport.h"

using namespace stafftest;

namespace {

// Only the lists and slots vary between regions built here: every one starts at measure 1,
// position 0 and ends at measure 4, position 1536, so any inequality found between two of them
// comes from the staves they name.
NKMusicRegion Region(uint16_t startList, int16_t startSlot, uint16_t endList, int16_t endSlot) {
    NKMusicRegion region;
    region.startList = startList;
    region.startSlot = startSlot;
    region.startMeasure = 1;
    region.startPosition = 0;
    region.endList = endList;
    region.endSlot = endSlot;
    region.endMeasure = 4;
    region.endPosition = 1536;
    return region;
}

} // namespace

TEST(MusicRegion, RecordBytesRoundTrip) {
    // Each field is stored little-endian, low byte first, in the order listed, with 16-bit lists,
    // slots and measures and 32-bit positions.
    const unsigned char record[kMusicRegionRecordSize] = {
        0xDB, 0xFF,             // start list -37 as the host writes it
        0x02, 0x00,             // start slot 2
        0x0C, 0x00,             // start measure 12
        0x00, 0x02, 0x00, 0x00, // start position 512
        0x00, 0x00,             // end list 0
        0xFF, 0xFF,             // end slot -1
        0x10, 0x00,             // end measure 16
        0x00, 0xFF, 0xFF, 0xFF, // end position -256
    };
    NKMusicRegion region;
    region.ReadRecord(record);
    // startList is unsigned, so the bytes DB FF come back as 0xFFDB rather than -37.
    EXPECT_EQ(0xFFDB, region.startList);
    EXPECT_EQ(2, region.startSlot);
    EXPECT_EQ(12, region.startMeasure);
    // 00 02 00 00 read low byte first is 0x00000200, which is 512.
    EXPECT_EQ(512, region.startPosition);
    EXPECT_EQ(0, region.endList);
    EXPECT_EQ(-1, region.endSlot);
    EXPECT_EQ(16, region.endMeasure);
    // 00 FF FF FF read low byte first is 0xFFFFFF00, which is -256 as a signed 32-bit value.
    EXPECT_EQ(-256, region.endPosition);
    EXPECT_FALSE(region.IsEmpty());

    // The four spare bytes, pre-filled with 0xAB, show that WriteRecord writes no byte past the
    // record's size.
    unsigned char out[kMusicRegionRecordSize + 4];
    std::memset(out, 0xAB, sizeof out);
    region.WriteRecord(out);
    EXPECT_EQ(0, std::memcmp(record, out, kMusicRegionRecordSize));
    for (size_t i = kMusicRegionRecordSize; i < sizeof out; ++i)
        EXPECT_EQ(0xAB, out[i]);

    EXPECT_TRUE(NKMusicRegion().IsEmpty());
}

TEST(MusicRegion, SameRegionComparesStavesThroughTheHost) {
    HostAt h(kHost12);
    // The main list 0 holds staves 5, 6 and 7, and set 1's list holds 6 and 7, so the same staff
    // sits in different slots of the two lists.
    WriteStaffList(h.Part(0), 0, {{5, 0}, {6, -288}, {7, -576}});
    WriteStaffList(h.Part(0), StaffSetList(1), {{6, 0}, {7, -288}});
    const auto setList = static_cast<uint16_t>(StaffSetList(1));

    NKMusicRegion whole = Region(0, 2, 0, 3);
    NKMusicRegion sameStaves = Region(0, 2, setList, 2); // slot 2 of set 1 is staff 7 too
    h.host.Log().Clear();
    EXPECT_TRUE(whole.IsSameRegion(&sameStaves));
    // Four lookups are made, one for each end of each region; the last one is for sameStaves' end,
    // and it receives the set's list as an item number.
    auto lookups = h.host.Log().CallsOf("NX_SlotToInst");
    ASSERT_EQ(4u, lookups.size());
    EXPECT_EQ(StaffSetList(1), lookups[3].arguments[1]); // the item number, not its bit pattern

    // Same staff at the start, but counted in another list.
    NKMusicRegion otherList = Region(setList, 1, 0, 3);
    h.host.Log().Clear();
    // Unlike the differing end lists above, a differing start list is rejected before any slot is
    // looked up.
    EXPECT_FALSE(whole.IsSameRegion(&otherList));
    EXPECT_EQ(0u, h.host.Log().CountOf("NX_SlotToInst"));

    NKMusicRegion otherStart = Region(0, 1, 0, 3);
    NKMusicRegion otherEnd = Region(0, 2, 0, 2);
    NKMusicRegion otherMeasure = whole;
    otherMeasure.endMeasure = 5;
    NKMusicRegion otherPosition = whole;
    otherPosition.startPosition = 1;
    EXPECT_FALSE(whole.IsSameRegion(&otherStart));
    EXPECT_FALSE(whole.IsSameRegion(&otherEnd));
    EXPECT_FALSE(whole.IsSameRegion(&otherMeasure));
    EXPECT_FALSE(whole.IsSameRegion(&otherPosition));
    // A null region is never the same region, while a region always equals itself.
    EXPECT_FALSE(whole.IsSameRegion(nullptr));
    EXPECT_TRUE(whole.IsSameRegion(&whole));
}
