#include "simhost/scenarios/RandomWalk.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "simhost/desktop/PanelFacts.h"
#include "simhost/scenarios/ScenarioActions.h"

namespace {

const char* const kKeys[] = {"Tab",    "Shift+Tab", "Down",  "Up",    "Home",  "End",   "Enter",
                             "Escape", "Space",     "Alt+S", "Alt+C", "Alt+A", "Alt+E", "Alt+D",
                             "Alt+R",  "C",         "R",     "Y",     "F4"};
const char* const kAnswerKeys[] = {"Y", "N", "Enter", "Escape", "Space", "X"};
const char* const kNames[] = {"Brass",
                              "Holz",
                              "",
                              "  Strings  ",
                              "Streicher \xE2\x80\x93 tutti",
                              "\xE5\xBC\xA6",
                              "Percussion and Timpani of the Second Orchestra",
                              "Woodwinds",
                              "B\xE2\x99\xAD Clarinets"};

class Walk {
public:
    explicit Walk(uint32_t seed) : random_(seed) {}

    // 0 to n - 1.
    int Below(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(int n) { return Below(n) == 0; }
    template <typename T, size_t n> const T& AnyOf(const T (&items)[n]) {
        return items[Below(static_cast<int>(n))];
    }
    int Row() { return Below(9); }
    std::string Digit() { return std::string(1, static_cast<char>('0' + Below(10))); }
    int Staff() { return Between(1, 24); }
    int Documents() const { return documents_; }

    void Comment(const std::string& text) { text_ += "# " + text + "\n"; }
    // A line of the action with that form, written as the table of actions writes its lines.
    void Write(const char* form, const std::vector<FormValue>& values = {});

    void Opening(int dotsPerInch);
    void Action();
    const std::string& Text() const { return text_; }

private:
    std::mt19937 random_;
    std::string text_;
    int documents_ = 0;
};

void Walk::Write(const char* form, const std::vector<FormValue>& values) {
    const ScenarioAction* action = ScenarioActionWithForm(form);
    if (!action) {
        // A form renamed in the table and not here: no walk can be written.
        std::fprintf(stderr, "a random walk writes \"%s\", which is no action's form\n", form);
        std::abort();
    }
    text_ += action->form.Line(values) + "\n";
}

// The draws for one line are made in the order the statements below make them, which is not
// always the order of the line's words; that order fixes each seed's walk.
void Walk::Opening(int dotsPerInch) {
    if (OneIn(4))
        Write("host version <hex>", {0x10FFFFFF});
    if (dotsPerInch != 96)
        Write("display <number> dpi", {dotsPerInch});
    Write("load score sample");
    documents_ = 1;
    if (OneIn(2)) {
        const int definitions = Between(0, 5);
        const int staves = Between(8, 48);
        Write("load score generated <number> staves <number> definitions", {staves, definitions});
        ++documents_;
    }
    if (OneIn(6)) {
        Write(OneIn(2) ? "load score empty" : "load score without data category");
        ++documents_;
    }
    if (OneIn(4))
        Write("write options <text>...", {"QMSTAFFSETPANEL_WINDOWSHADE=1"});
    Write("open panel");
}

// What a user does next, each with its weight among all; the draws as in Opening.
struct Choice {
    int weight;
    void (*write)(Walk&);
};

const Choice kChoices[] = {
    {12, [](Walk& w) { w.Write("click row <number>", {w.Row()}); }},
    {2, [](Walk& w) { w.Write("double-click row <number>", {w.Row()}); }},
    {8,
     [](Walk& w) {
         const int first = w.Between(1, 20);
         w.Write("select staves <number> to <number>", {first, first + w.Below(7)});
     }},
    {2, [](Walk& w) { w.Write("select staff <number>", {w.Staff()}); }},
    {1, [](Walk& w) { w.Write("select nothing"); }},
    {5, [](Walk& w) { w.Write("type <text>", {w.AnyOf(kNames)}); }},
    {14, [](Walk& w) { w.Write("press <text>", {w.AnyOf(PanelFacts::kButtonCaptions)}); }},
    {6, [](Walk& w) { w.Write(w.OneIn(2) ? "answer Yes" : "answer No"); }},
    {2, [](Walk& w) { w.Write("answer by key <key>", {w.AnyOf(kAnswerKeys)}); }},
    {12, [](Walk& w) { w.Write("key <key>", {w.AnyOf(kKeys)}); }},
    // A digit, in the list the number of a set to choose, 0 and 9 choosing none; now and
    // then two at once, which search together.
    {4,
     [](Walk& w) {
         const std::string digit = w.Digit();
         if (w.OneIn(3))
             w.Write("key <key> then <key>", {digit, w.OneIn(2) ? digit : w.Digit()});
         else
             w.Write("key <key>", {digit});
     }},
    // The row's menu, with an item queued for it or none (Escape): a right-click on a row,
    // or a click on one and the keyboard's request. Not that request anywhere else: in the
    // name field it opens the edit field's own menu, which the substitute does not have.
    {5,
     [](Walk& w) {
         if (!w.OneIn(4))
             w.Write("choose <text>", {w.AnyOf(PanelFacts::kRowMenuItems)});
         const int row = w.Row();
         if (w.OneIn(3)) {
             w.Write("click row <number>", {row});
             w.Write("key <key>", {w.OneIn(2) ? "Shift+F10" : "Apps"});
         } else {
             w.Write("right-click row <number>", {row});
         }
     }},
    {2, [](Walk& w) { w.Write("hover row <number>", {w.Row()}); }},
    // The staves chooser opened on a row, then, while it is open, its boxes by score position
    // and its buttons.
    {4,
     [](Walk& w) {
         w.Write("click row <number>", {w.Row()});
         w.Write("key <key>", {"F4"});
     }},
    {8,
     [](Walk& w) {
         const std::string staff = std::to_string(w.Staff());
         w.Write(w.OneIn(2) ? "check staff <text>" : "uncheck staff <text>", {staff});
     }},
    {2, [](Walk& w) { w.Write("press <text> in the chooser", {w.OneIn(2) ? "OK" : "Cancel"}); }},
    {12, [](Walk& w) { w.Write("tick <number>", {w.Between(1, 6)}); }},
    {3, [](Walk& w) { w.Write("click into the score"); }},
    {3, [](Walk& w) { w.Write("click into the panel"); }},
    {1, [](Walk& w) { w.Write("host modal dialog up"); }},
    {2, [](Walk& w) { w.Write("host modal dialog down"); }},
    {1,
     [](Walk& w) {
         const int y = w.Between(0, 700);
         const int x = w.Between(0, 900);
         w.Write("move panel to <number>, <number>", {x, y});
     }},
    {1, [](Walk& w) { w.Write("close panel by caption"); }},
    {3, [](Walk& w) { w.Write("open panel"); }},
    {4, [](Walk& w) { w.Write("undo"); }},
    {2, [](Walk& w) { w.Write("redo"); }},
    {2, [](Walk& w) { w.Write("switch to document <number>", {w.Between(1, w.Documents())}); }},
    {1, [](Walk& w) { w.Write("host adds staff <text>", {w.AnyOf(kNames)}); }},
    {1, [](Walk& w) { w.Write("host deletes staff <number>", {w.Staff()}); }},
    {1,
     [](Walk& w) {
         const int first = w.Between(1, 20);
         const int last = first + w.Below(5);
         const int set = w.Between(1, 8);
         w.Write("host sets set <number> to staves <number> to <number>", {set, first, last});
     }},
    {1,
     [](Walk& w) {
         const char* name = w.AnyOf(kNames);
         w.Write("host renames set <number> to <text>", {w.Between(1, 8), name});
     }},
    {1, [](Walk& w) { w.Write(w.OneIn(2) ? "unload plug-in" : "load plug-in"); }},
    {1, [](Walk& w) { w.Write(w.OneIn(2) ? "show" : "show score"); }},
    {1, [](Walk& w) { w.Write("show chooser"); }},
    {1, [](Walk& w) { w.Write(w.OneIn(2) ? "show focus" : "show columns"); }},
};

void Walk::Action() {
    int total = 0;
    for (const Choice& choice : kChoices)
        total += choice.weight;
    int pick = Below(total);
    for (const Choice& choice : kChoices) {
        if (pick < choice.weight) {
            choice.write(*this);
            return;
        }
        pick -= choice.weight;
    }
}

} // namespace

std::string WriteRandomWalk(uint32_t seed, int actions, int dotsPerInch) {
    Walk walk(seed);
    walk.Comment("random walk, seed " + std::to_string(seed));
    walk.Opening(dotsPerInch);
    for (int i = 0; i < actions; ++i)
        walk.Action();
    return walk.Text();
}
