// Arbitrary bytes as the preference files in the host's folder, then one key loaded and one
// stored. What the plug-in finds and writes is checked against a reading of the same bytes
// done here: lines end at LF, CR LF or CR; a line with "=" after its first byte is a pair,
// split at the first "=" and trimmed of space, tab, CR and LF; keys match whatever the case
// of A to Z. A save writes every pair back in order, the first pair with the key holding the
// new value (or a new last pair), and nothing else; a save that fails leaves the file as it
// was and nothing beside it. A file that starts with a UTF-8 or UTF-16 byte order mark is
// read after the mark, UTF-16 two bytes a unit, and written back with the mark, UTF-16 with
// CR LF; a UTF-16 file that ends in half a unit is read but never written over.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/settings/PreferenceFiles.h"
#include "shell/EntryPoints.h"
#include "shell/HostBridge.h"
#include "shell/HostVersion.h"
#include "simhost/desktop/PreferenceFolder.h"
#include "simhost/hostfunctions/SimHost.h"
#include "tests/support/FileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kEightBitHost = 0x10FFFFFF;
constexpr uint32_t kUtf16Host = 0x12050000;

void Check(bool condition) {
    if (!condition)
        std::abort();
}

struct Pair {
    std::u16string key, value;
};

// A file's text as the plug-in reads it: the mark it starts with, and its units.
struct FileText {
    std::string mark;
    bool twoByteUnits = false, littleEndian = false;
    std::u16string units;
    bool endsInHalfAUnit = false;
};

FileText Decoded(const std::string& bytes) {
    FileText text;
    for (const char* mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (bytes.compare(0, std::strlen(mark), mark) == 0) {
            text.mark = mark;
            break;
        }
    text.twoByteUnits = text.mark.size() == 2;
    text.littleEndian = text.mark == "\xFF\xFE";
    const auto byteAt = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    size_t i = text.mark.size();
    for (; i + (text.twoByteUnits ? 1 : 0) < bytes.size(); i += text.twoByteUnits ? 2 : 1) {
        if (!text.twoByteUnits)
            text.units += static_cast<char16_t>(byteAt(i));
        else if (text.littleEndian)
            text.units += static_cast<char16_t>(byteAt(i) | byteAt(i + 1) << 8);
        else
            text.units += static_cast<char16_t>(byteAt(i) << 8 | byteAt(i + 1));
    }
    text.endsInHalfAUnit = i < bytes.size();
    return text;
}

// The bytes of units in the file's encoding, without its mark.
std::string Encoded(const FileText& file, const std::u16string& units) {
    std::string bytes;
    for (char16_t unit : units) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        if (!file.twoByteUnits)
            bytes += unit <= 0xFF ? low : '?';
        else
            bytes += file.littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

std::u16string Trimmed(const std::u16string& text) {
    const char16_t* blanks = u" \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::u16string::npos)
        return u"";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<Pair> PairsOf(const std::u16string& units) {
    std::vector<std::u16string> lines(1);
    for (size_t i = 0; i < units.size(); ++i) {
        if (units[i] == u'\r' || units[i] == u'\n') {
            if (units[i] == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back() += units[i];
        }
    }
    std::vector<Pair> pairs;
    for (const std::u16string& line : lines) {
        const size_t equals = line.find(u'=');
        if (equals == std::u16string::npos || equals == 0)
            continue;
        pairs.push_back({Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1))});
    }
    return pairs;
}

// A unit as keys compare it: A to Z lowered, then as the narrow view shows it.
char16_t Compared(char16_t unit) {
    if (unit >= u'A' && unit <= u'Z')
        unit = static_cast<char16_t>(unit - u'A' + u'a');
    return unit <= 0xFF ? unit : u'?';
}

bool Matches(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Compared(a[i]) != Compared(b[i]))
            return false;
    return true;
}

const Pair* FirstWithKey(const std::vector<Pair>& pairs, const std::u16string& key) {
    for (const Pair& pair : pairs)
        if (Matches(pair.key, key))
            return &pair;
    return nullptr;
}

// The bytes as units of their value, zero bytes included.
NKString Text(const std::string& bytes) {
    NKString text("");
    for (char c : bytes)
        text.AppendChar(static_cast<unsigned char>(c));
    return text;
}

std::u16string Units(const std::string& bytes) {
    std::u16string units;
    for (char c : bytes)
        units += static_cast<unsigned char>(c);
    return units;
}

std::u16string UnitsOf(const NKString& text) {
    return text.Length() > 0 ? std::u16string(text.WideText(), text.Length()) : u"";
}

void Put(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const fs::path& Folder() {
    static const fs::path folder = MakeTemporaryFolder();
    return folder;
}

void Reset() {
    ResetHostBridgeForTests();
    ResetHostVersionForTests();
}

// Both files give the first pair with the key.
void CheckLoads(const std::string& key, const std::vector<Pair>& preferencePairs,
                const std::string& optionsContent) {
    const NKString searched = Text(key);
    for (bool fromPreferences : {true, false}) {
        std::unique_ptr<NKSettingsPair> loaded(LoadSetting(&searched, fromPreferences));
        const std::vector<Pair> filePairs =
            fromPreferences ? preferencePairs : PairsOf(Decoded(optionsContent).units);
        const Pair* expected = FirstWithKey(filePairs, Units(key));
        Check((loaded != nullptr) == (expected != nullptr));
        if (loaded) {
            Check(UnitsOf(loaded->key) == expected->key);
            Check(UnitsOf(loaded->value) == expected->value);
        }
    }
}

// The preference file's bytes after the pair is saved: the first pair with the key takes the
// value, or the pair is added at the end.
std::string AfterSaving(std::vector<Pair> pairs, const FileText& file, const std::string& key,
                        const std::string& value) {
    bool replaced = false;
    for (Pair& pair : pairs) {
        if (Matches(pair.key, Trimmed(Units(key)))) {
            pair.value = Trimmed(Units(value));
            replaced = true;
            break;
        }
    }
    if (!replaced)
        pairs.push_back({Trimmed(Units(key)), Trimmed(Units(value))});
    // Only the line end is CR LF in UTF-16: an LF inside a value is written as it is.
    const std::u16string lineEnd = file.twoByteUnits ? u"\r\n" : u"\n";
    std::string written = file.mark;
    for (const Pair& pair : pairs)
        written += Encoded(file, pair.key + u"=" + pair.value + lineEnd);
    return written;
}

// Saves the pair, with the disk filling up after the given bytes when one is given.
bool Save(const std::string& key, const std::string& value, std::optional<uint64_t> diskRoom) {
    const NKString keyText = Text(key), valueText = Text(value);
    const NKSettingsPair stored(&keyText, &valueText);
    std::optional<FileSizeLimit> full;
    if (diskRoom) {
        full.emplace(*diskRoom);
        Check(full->Holds());
    }
    return SaveSetting(&stored);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const uint32_t version = input.ConsumeBool() ? kEightBitHost : kUtf16Host;
    const bool fileExists = input.ConsumeBool();
    const bool diskFull = input.ConsumeBool();
    const auto diskRoom = input.ConsumeIntegralInRange<int64_t>(0, 256);
    const std::string loadKey = input.ConsumeRandomLengthString(40);
    const std::string saveKey = input.ConsumeRandomLengthString(40);
    const std::string saveValue = input.ConsumeRandomLengthString(40);
    const std::string content = input.ConsumeRemainingBytesAsString();

    Reset();
    SimHost host(version);
    host.SetPreferenceFolder(Folder());
    VarluneExtensionVersion(version);
    const fs::path preferences = Folder() / kPreferencesFileName;
    const fs::path options = Folder() / kOptionsFileName;
    const fs::path replacement = Folder() / "qmpluginprefs.txt.new";
    std::error_code ignored;
    fs::remove(preferences, ignored);
    fs::remove(replacement, ignored);
    if (fileExists)
        Put(preferences, content);
    Put(options, content);
    const FileText file = fileExists ? Decoded(content) : FileText();
    const std::vector<Pair> pairs = PairsOf(file.units);

    CheckLoads(loadKey, pairs, content);

    const std::string written = AfterSaving(pairs, file, saveKey, saveValue);
    const bool saved =
        Save(saveKey, saveValue, diskFull ? std::optional<uint64_t>(diskRoom) : std::nullopt);
    Check(!fs::exists(replacement));
    if (saved) {
        Check(!file.endsInHalfAUnit);
        Check(Read(preferences) == written);
    } else {
        Check(file.endsInHalfAUnit ||
              (diskFull && diskRoom < static_cast<int64_t>(written.size())));
        Check(fs::exists(preferences) == fileExists);
        if (fileExists)
            Check(Read(preferences) == content);
    }
    Reset();
    return 0;
}
