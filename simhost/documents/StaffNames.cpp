#include "simhost/documents/StaffNames.h"

#include <algorithm>
#include <map>
#include <vector>

#include "simhost/documents/HostText.h"
#include "simhost/documents/RecordFields.h"
#include "simhost/documents/RecordFormats.h"
#include "simhost/documents/RecordTag.h"

std::string HostPlainText(const std::string& tagged) {
    std::string plain;
    for (size_t i = 0; i < tagged.size();) {
        if (tagged[i] != '^') {
            plain += tagged[i++];
            continue;
        }
        if (i + 1 < tagged.size() && tagged[i + 1] == '^') {
            plain += '^';
            i += 2;
            continue;
        }
        size_t close = tagged.find(')', i);
        if (close == std::string::npos)
            break;
        std::string tag = tagged.substr(i, close + 1 - i);
        if (tag == "^flat()")
            plain += "\u266D";
        else if (tag == "^sharp()")
            plain += "\u266F";
        i = close + 1;
    }
    return plain;
}

std::optional<std::string> TextBlockText(const SimDocument& document, uint32_t hostVersion,
                                         int16_t textBlock) {
    const Bytes* block = document.Records().Find({SimTag("SOTX"), textBlock, 0});
    // A text block cut short names no text.
    if (!block || block->size() < kTextBlockSize)
        return std::nullopt;
    uint32_t rawTag = 0x74780000u | ReadLittleEndian16(*block, 24);
    const Bytes* raw =
        document.Records().Find({rawTag, static_cast<int16_t>(ReadLittleEndian16(*block, 0)), 0});
    if (!raw)
        return std::nullopt;
    return DecodeHostText(hostVersion, raw->data(), raw->size());
}

namespace {

// The staves of each plain name, in item order, worked out once for one content of the
// records (their revision names it): the host numbers a name among all staves, and asking
// for every staff's name in turn would otherwise read every staff each time.
struct StavesByName {
    uint64_t revision = 0;
    uint32_t hostVersion = 0;
    bool known = false;
    std::map<std::string, std::vector<int16_t>> staves;
};

const StavesByName& IndexOfNames(const SimDocument& document, uint32_t hostVersion) {
    thread_local StavesByName index;
    if (index.known && index.revision == document.Records().Revision() &&
        index.hostVersion == hostVersion)
        return index;
    index.staves.clear();
    for (const RecordAddress& address : document.Records().AddressesOf(SimTag("SOIS"))) {
        const Bytes* record = document.Records().Find(address);
        // A staff record cut short has no name to share.
        if (record->size() < 32)
            continue;
        auto text = TextBlockText(document, hostVersion,
                                  static_cast<int16_t>(ReadLittleEndian16(*record, 30)));
        if (text)
            index.staves[HostPlainText(*text)].push_back(address.item);
    }
    index.revision = document.Records().Revision();
    index.hostVersion = hostVersion;
    index.known = true;
    return index;
}

} // namespace

std::optional<std::string> NumberedStaffName(const SimDocument& document, uint32_t hostVersion,
                                             int16_t nameTextBlock, int16_t staff) {
    auto text = TextBlockText(document, hostVersion, nameTextBlock);
    if (!text)
        return std::nullopt;
    std::string name = HostPlainText(*text);
    const StavesByName& index = IndexOfNames(document, hostVersion);
    const auto sharing = index.staves.find(name);
    if (sharing == index.staves.end() || sharing->second.size() < 2)
        return name;
    // Addresses come in item order, so the staves of a name are sorted.
    const auto& items = sharing->second;
    const auto rank = std::upper_bound(items.begin(), items.end(), staff) - items.begin();
    return name + " " + std::to_string(rank);
}
