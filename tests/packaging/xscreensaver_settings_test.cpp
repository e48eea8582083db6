// xscreensaver_settings_test.cpp — the settings page XScreenSaver builds its
// dialog for velkora from: every command line it can make is one the hack
// takes and runs with.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "image/bmp_write.h"
#include "run_program.h"
#include "saver_run.h"

namespace vtest {
namespace {

using Attributes = std::map<std::string, std::string>;

struct Widget {
    std::string tag;  // command, boolean, select, option, number, file
    Attributes attributes;
};

// The page's widgets in order; enough XML for a page of our own, which the
// lint test checks is well formed.
std::vector<Widget> ReadWidgets(const std::string& xml) {
    const std::regex tag(R"(<(command|boolean|select|option|number|file)\b([^>]*)>)");
    const std::regex attribute(R"(([a-z_-]+)=\"([^\"]*)\")");
    std::vector<Widget> widgets;
    for (auto t = std::sregex_iterator(xml.begin(), xml.end(), tag); t != std::sregex_iterator(); ++t) {
        Widget w{(*t)[1].str(), {}};
        const std::string text = (*t)[2].str();
        for (auto a = std::sregex_iterator(text.begin(), text.end(), attribute); a != std::sregex_iterator(); ++a)
            w.attributes[(*a)[1].str()] = (*a)[2].str();
        widgets.push_back(std::move(w));
    }
    return widgets;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string WithValue(std::string arg, const std::string& value) { return arg.replace(arg.find('%'), 1, value); }

struct Page {
    std::vector<std::string> command;        // always given
    std::vector<std::string> choices;        // one each: what a widget can add
    std::vector<std::string> firstOptions;   // the default option of each select, by id
    int selects = 0;
};

// What each widget can add to the command line. A file widget gets bitmap.
Page ReadPage(const std::string& bitmap) {
    Page page;
    bool selectOpen = false;
    for (const Widget& w : ReadWidgets(harness::ReadFile(std::string(VELKORA_SOURCE_DIR) + "/packaging/xscreensaver/velkora.xml"))) {
        const Attributes& a = w.attributes;
        auto has = [&](const char* name) { return a.count(name) != 0; };
        if (w.tag == "command") {
            for (const std::string& word : Words(a.at("arg"))) page.command.push_back(word);
        } else if (w.tag == "boolean") {
            page.choices.push_back(has("arg-set") ? a.at("arg-set") : a.at("arg-unset"));
        } else if (w.tag == "select") {
            ++page.selects;
            selectOpen = true;
        } else if (w.tag == "option") {
            if (selectOpen) page.firstOptions.push_back(has("arg-set") ? a.at("arg-set") : "");
            selectOpen = false;
            if (has("arg-set")) page.choices.push_back(a.at("arg-set"));
        } else if (w.tag == "number") {
            const int low = std::stoi(a.at("low")), high = std::stoi(a.at("high"));
            for (int v : {low, (low + high) / 2, high, std::stoi(a.at("default"))})
                page.choices.push_back(WithValue(a.at("arg"), std::to_string(v)));
        } else if (w.tag == "file") {
            page.choices.push_back(WithValue(a.at("arg"), bitmap));
        }
    }
    return page;
}

// A run of the hack as XScreenSaver would start it, on the screen in memory,
// with a bitmap to show.
class HackRun {
public:
    HackRun() {
        std::vector<uint8_t> indices(80 * 60, 0);
        for (int i = 0; i < 80 * 30; ++i) indices[static_cast<size_t>(i)] = 1;
        std::vector<plat::Rgb> palette(256, plat::Rgb{0, 0, 0});
        palette[1] = plat::Rgb{250, 250, 250};
        harness::WriteFile(run_.Path("half.bmp"), plat::Bmp8(80, 60, palette, indices));
        run_.ControlIni("[Screen Saver.Stereogram]\nBitMap=" + run_.Path("half.bmp") + "\n");
        run_.Screen(320, 200, 256);
        run_.script = {"wait 2000", "move 7 7"};
    }
    std::string Bitmap() const { return run_.Path("half.bmp"); }
    harness::RunResult Run(const std::vector<std::string>& args) { return run_.Run(args); }
    std::vector<std::string> Events() const { return run_.Events(); }

private:
    SaverRun run_;
};

TEST(XScreenSaverSettingsPage, HasTheDisplayModeOptionAndAChoiceForEverySetting) {
    HackRun hack;
    const Page page = ReadPage(hack.Bitmap());
    EXPECT_EQ(page.command, std::vector<std::string>{"--root"});
    for (const char* option : {"--pattern 3", "--pattern random", "--source either", "--reverse", "--magnify",
                               "--aspect", "--no-full-width", "--fps", "--dot-size 4", "--renew 600"})
        EXPECT_NE(std::find(page.choices.begin(), page.choices.end(), option), page.choices.end()) << option;
    // Left as they are, the page's menus give no option: CONTROL.INI decides.
    EXPECT_EQ(page.firstOptions, std::vector<std::string>(page.selects, ""));
}

TEST(XScreenSaverSettingsPage, EveryOptionItCanGiveIsTakenByTheHack) {
    HackRun hack;
    const Page page = ReadPage(hack.Bitmap());
    ASSERT_FALSE(page.choices.empty());
    for (const std::string& choice : page.choices) {
        std::vector<std::string> args = page.command;
        for (const std::string& word : Words(choice)) args.push_back(word);
        harness::RunResult r = hack.Run(args);
        EXPECT_EQ(r.status, 0) << choice << ": " << r.err;
    }
    for (const std::string& e : hack.Events()) {
        EXPECT_TRUE(e.rfind("dialog ", 0) != 0 && e.rfind("messagebox ", 0) != 0)
            << "neither a dialog nor a message box: " << e;
    }
}

}  // namespace
}  // namespace vtest
