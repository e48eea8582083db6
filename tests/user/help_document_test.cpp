// Splitting help files into topics, and finding the documents built into
// the program.
#include <gtest/gtest.h>

#include "kernel/resources.h"
#include "user/help_document.h"

namespace {

// Checks how plat::SplitTopics cuts a help text into numbered topics, and how
// plat::LoadHelpDocument finds the built-in documents by name. Each case pairs a small document
// with the topics it should give, compared in order by number, title and text. The later tests
// register the program's resources and load real documents through them.
struct TopicCase {
    const char* label;
    std::string document;
    std::vector<plat::HelpTopic> topics;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TopicCase.
void PrintTo(const TopicCase& c, std::ostream* os) { *os << c.label; }

class SplitTopicsTest : public testing::TestWithParam<TopicCase> {};

TEST_P(SplitTopicsTest, GivesTheTopicsInOrder) {
    const TopicCase& c = GetParam();
    std::vector<plat::HelpTopic> topics = plat::SplitTopics(c.document);
    // Stops here on a mismatch, because the loop indexes both lists.
    ASSERT_EQ(topics.size(), c.topics.size());
    for (size_t i = 0; i < topics.size(); ++i) {
        EXPECT_EQ(topics[i].number, c.topics[i].number) << i;
        EXPECT_EQ(topics[i].title, c.topics[i].title) << i;
        EXPECT_EQ(topics[i].text, c.topics[i].text) << i;
    }
}

// A line opens a topic only if # is followed by a whole number that fits: "#12b" and
// "#99999999999" stay text of the topic before. Blank lines are trimmed at the ends only, and
// indentation is kept.
INSTANTIATE_TEST_SUITE_P(
    Documents, SplitTopicsTest,
    testing::Values(
        TopicCase{"NoTopicLines", "Just text\nand more\n", {}},
        TopicCase{"TwoTopics", "#1 One\nfirst\n#20 Two\nsecond\nlines\n", {{1, "One", "first"}, {20, "Two", "second\nlines"}}},
        TopicCase{"TextBeforeTheFirstTopicIsLeftOut", "preface\n#5 Five\nbody\n", {{5, "Five", "body"}}},
        TopicCase{"BlankLinesAroundTheTextTrimmed", "#9 T\n\n\n  indented\n\nlast\n\n\n", {{9, "T", "  indented\n\nlast"}}},
        TopicCase{"CarriageReturnsDropped", "#9 T\r\nline\r\n", {{9, "T", "line"}}},
        TopicCase{"TopicWithoutTitle", "#7\nseven\n", {{7, "", "seven"}}},
        TopicCase{"HashWithoutNumberIsText", "#1 A\n#x not a topic\n#12b neither\n", {{1, "A", "#x not a topic\n#12b neither"}}},
        TopicCase{"NumberTooLargeIsText", "#1 A\n#99999999999 big\n", {{1, "A", "#99999999999 big"}}},
        TopicCase{"LastLineWithoutNewline", "#3 C\nend", {{3, "C", "end"}}}),
    [](const testing::TestParamInfo<TopicCase>& info) { return info.param.label; });

TEST(HelpDocumentTest, BuiltInDocumentsAreFoundWithoutRegardToCase) {
    // Has to come before the first load, which searches the registered resources.
    plat::RegisterResources(plat::ProgramResources());
    std::optional<plat::HelpDocument> help = plat::LoadHelpDocument("control.hlp");
    ASSERT_TRUE(help);
    // The name comes back in the document's own spelling, not the caller's.
    EXPECT_EQ(help->name, "CONTROL.HLP");
    std::vector<plat::HelpTopic> topics = plat::SplitTopics(help->text);
    ASSERT_FALSE(topics.empty());
    EXPECT_EQ(topics.front().number, 9000u);
    EXPECT_EQ(topics.front().title, "Screen Saver Password");

    std::optional<plat::HelpDocument> write = plat::LoadHelpDocument("VELKORA.WRI");
    ASSERT_TRUE(write);
    EXPECT_EQ(write->name, "velkora.wri");
}

TEST(HelpDocumentTest, NamesAreNeverPaths) {
    // "help/CONTROL.HLP" ends in the name of a real document and must still find nothing.
    for (const char* name : {"", "../resources/help/velkora.wri", "/etc/passwd", "help/CONTROL.HLP", "#1"})
        EXPECT_FALSE(plat::LoadHelpDocument(name)) << name;
}

}  // namespace
