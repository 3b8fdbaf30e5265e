// Commands as Windows runs them, for the setup program's test: a command line started whole,
// as typed (Wine would quote a program's arguments anew), and the installed-programs entries
// as Windows and an administrator's script use them: the entries whose InstallLocation is a
// folder, found among all of the machine's (in the system's own registry view), shown or
// uninstalled through their QuietUninstallString. Each command is waited for.
//   as-windows run COMMAND_LINE     runs it; its exit code
//   as-windows entries FOLDER       each entry's key and values, one "name=value" a line
//   as-windows uninstall FOLDER     runs the one entry's quiet uninstall; its exit code
// Exit codes of its own: 100 no entry or more than one, 101 the command could not start,
// 2 wrong arguments.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const wchar_t kUninstallRoot[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

std::wstring Value(HKEY key, const wchar_t* name) {
    wchar_t text[2048] = {};
    DWORD size = sizeof(text) - sizeof(wchar_t), type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ)
        return L"";
    return text;
}

struct Entry {
    std::wstring key, name, version, quietUninstall, uninstall;
};

std::vector<Entry> EntriesFor(const std::wstring& folder) {
    std::vector<Entry> found;
    HKEY root = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallRoot, 0, KEY_READ | KEY_WOW64_64KEY, &root) !=
        ERROR_SUCCESS)
        return found;
    wchar_t name[256];
    for (DWORD index = 0;; ++index) {
        DWORD length = 256;
        if (RegEnumKeyExW(root, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        HKEY key = nullptr;
        if (RegOpenKeyExW(root, name, 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
            continue;
        if (CompareStringOrdinal(Value(key, L"InstallLocation").c_str(), -1, folder.c_str(), -1,
                                 TRUE) == CSTR_EQUAL)
            found.push_back({name, Value(key, L"DisplayName"), Value(key, L"DisplayVersion"),
                             Value(key, L"QuietUninstallString"), Value(key, L"UninstallString")});
        RegCloseKey(key);
    }
    RegCloseKey(root);
    return found;
}

int Run(std::wstring commandLine) {
    // The program's standard error is this one's, so that the caller reads what it says.
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fwprintf(stderr, L"cannot start %ls: error %lu\n", commandLine.c_str(),
                      GetLastError());
        return 101;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 101;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc == 3 ? argv[1] : L"";
    if (mode != L"run" && mode != L"entries" && mode != L"uninstall") {
        std::fwprintf(stderr,
                      L"usage: as-windows run COMMAND_LINE | entries FOLDER | uninstall FOLDER\n");
        return 2;
    }
    if (mode == L"run")
        return Run(argv[2]);
    const std::vector<Entry> entries = EntriesFor(argv[2]);
    if (mode == L"entries") {
        for (const Entry& entry : entries)
            std::wprintf(L"key=%ls\nDisplayName=%ls\nDisplayVersion=%ls\nUninstallString=%ls\n"
                         L"QuietUninstallString=%ls\n",
                         entry.key.c_str(), entry.name.c_str(), entry.version.c_str(),
                         entry.uninstall.c_str(), entry.quietUninstall.c_str());
        return entries.empty() ? 100 : 0;
    }
    if (entries.size() != 1) {
        std::fwprintf(stderr, L"%u entries for %ls\n", static_cast<unsigned>(entries.size()),
                      argv[2]);
        return 100;
    }
    return Run(entries.front().quietUninstall);
}
