// The help pages of resources/help, as the help window shows them: every link,
// anchor and picture resolves; the contents page leads to every page; every
// help context number of the window has a topic in contexts.txt that exists;
// every word of the language is explained somewhere; and every example
// program of a page translates for its performer, runs (on the task's maze
// when it names one) and prints, and lays out, what the page says.
//
// Pages mark their programs for this test:
//   <pre class="example" data-performer="turtle|drawer|robot|none"
//        [data-maze="tasks/..."] [data-input="line|line"]>program</pre>
// followed, anywhere later on the page but before the next example, by
//   <pre class="output">what the console shows</pre>     (optional)
//   <pre class="formatted">the program laid out</pre>      (optional)
// Other code on a page is <pre class="fragment">, which is not run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/Cp1251.h"
#include "platform/StrTable.h"
#include "tests/cli/RunBinary.h"
#include "tests/resources/ResourceFiles.h"
#include "translator/Vocabulary.h"

namespace {

namespace fs = std::filesystem;

fs::path HelpDir() {
  return ResourcesDir() / "help";
}

// One page: its file name and its text.
struct THelpPage {
  std::string Name;
  std::string Text;
};

std::vector<THelpPage> ReadPages() {
  std::vector<THelpPage> pages;
  if (!fs::is_directory(HelpDir())) return pages;
  for (const fs::directory_entry& entry : fs::directory_iterator(HelpDir()))
    if (entry.path().extension() == ".html")
      pages.push_back({entry.path().filename().string(), ReadText(entry.path())});
  std::sort(pages.begin(), pages.end(),
            [](const THelpPage& a, const THelpPage& b) { return a.Name < b.Name; });
  return pages;
}

// The 1-based line of a position in a text.
int LineOf(const std::string& text, size_t pos) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + pos, '\n'));
}

// The values of every attribute `name="..."` in the text, with their positions.
std::vector<std::pair<std::string, size_t>> AttributeValues(const std::string& text,
                                                            const std::string& name) {
  std::vector<std::pair<std::string, size_t>> values;
  const std::string opening = name + "=\"";
  for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
    if (at > 0 && text[at - 1] != ' ' && text[at - 1] != '\n') continue;  // part of another name
    const size_t begin = at + opening.size();
    const size_t end = text.find('"', begin);
    if (end == std::string::npos) break;
    values.emplace_back(text.substr(begin, end - begin), at);
  }
  return values;
}

// The attributes of one tag's text (between "<pre" and ">").
std::map<std::string, std::string> TagAttributes(const std::string& tag) {
  std::map<std::string, std::string> attributes;
  size_t at = 0;
  while ((at = tag.find('=', at)) != std::string::npos) {
    size_t nameBegin = at;
    while (nameBegin > 0 && tag[nameBegin - 1] != ' ' && tag[nameBegin - 1] != '\n') --nameBegin;
    if (at + 1 >= tag.size() || tag[at + 1] != '"') break;
    const size_t end = tag.find('"', at + 2);
    if (end == std::string::npos) break;
    attributes[tag.substr(nameBegin, at - nameBegin)] = tag.substr(at + 2, end - at - 2);
    at = end + 1;
  }
  return attributes;
}

// The text of HTML content: the entities these pages use replaced by their
// characters.
std::string Unescape(const std::string& html) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
  std::string text;
  for (size_t i = 0; i < html.size();) {
    bool replaced = false;
    if (html[i] == '&') {
      for (const auto& [entity, character] : kEntities) {
        const std::string_view name(entity);
        if (html.compare(i, name.size(), name) == 0) {
          text += character;
          i += name.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) text += html[i++];
  }
  return text;
}

// The anchors (<a name="...">) of a page.
std::vector<std::string> AnchorsOf(const std::string& text) {
  std::vector<std::string> anchors;
  for (const auto& [value, at] : AttributeValues(text, "name"))
    if (at >= 3 && text.compare(at - 3, 3, "<a ") == 0) anchors.push_back(value);
  return anchors;
}

// Every page's anchors, by page name.
std::map<std::string, std::set<std::string>> AllAnchors(const std::vector<THelpPage>& pages) {
  std::map<std::string, std::set<std::string>> anchors;
  for (const THelpPage& page : pages) {
    const std::vector<std::string> some = AnchorsOf(page.Text);
    anchors[page.Name] = std::set<std::string>(some.begin(), some.end());
  }
  return anchors;
}

// Why a link "page.html#anchor" (or "#anchor" on the page `from`) does not
// resolve; empty when it does.
std::string LinkProblem(const std::map<std::string, std::set<std::string>>& anchors,
                        const std::string& from, const std::string& link) {
  if (link.find(':') != std::string::npos) return "leads out of the help";
  const size_t hash = link.find('#');
  const std::string page = hash == 0 ? from : link.substr(0, hash);
  // The pages share one style sheet.
  if (hash == std::string::npos && !page.ends_with(".html"))
    return fs::is_regular_file(HelpDir() / page) ? std::string() : "no file " + page;
  const auto it = anchors.find(page);
  if (it == anchors.end()) return "no page " + page;
  if (hash != std::string::npos && !it->second.count(link.substr(hash + 1)))
    return "no anchor " + link.substr(hash + 1) + " on " + page;
  return {};
}

// One example program of a page with what the page says of it.
struct THelpExample {
  std::string Page;
  int Line = 0;
  std::string Performer;  // turtle, drawer, robot or none
  std::string Maze;       // a maze of resources/, or empty
  std::string Input;      // the typed lines separated by "|", or empty
  std::string Program;
  bool HasOutput = false;
  std::string Output;
  bool HasFormatted = false;
  std::string Formatted;
};

void PrintTo(const THelpExample& example, std::ostream* out) {
  *out << example.Page << ":" << example.Line;
}

// The <pre> blocks of a page in order: class, attributes, content, line.
struct TPreBlock {
  std::map<std::string, std::string> Attributes;
  std::string Content;
  int Line = 0;
};

std::vector<TPreBlock> PreBlocks(const std::string& text) {
  std::vector<TPreBlock> blocks;
  for (size_t at = text.find("<pre"); at != std::string::npos; at = text.find("<pre", at + 1)) {
    const size_t tagEnd = text.find('>', at);
    const size_t end = text.find("</pre>", tagEnd);
    if (tagEnd == std::string::npos || end == std::string::npos) break;
    blocks.push_back({TagAttributes(text.substr(at + 4, tagEnd - at - 4)),
                      Unescape(text.substr(tagEnd + 1, end - tagEnd - 1)), LineOf(text, at)});
  }
  return blocks;
}

// The examples of every page, with the output and layout the page gives them.
// Blocks that break the marking rules are reported by MarkedBlocksFollowTheRules.
std::vector<THelpExample> AllExamples() {
  std::vector<THelpExample> examples;
  for (const THelpPage& page : ReadPages()) {
    THelpExample* last = nullptr;
    for (TPreBlock& block : PreBlocks(page.Text)) {
      const std::string kind = block.Attributes["class"];
      if (kind == "example") {
        THelpExample example;
        example.Page = page.Name;
        example.Line = block.Line;
        example.Performer = block.Attributes["data-performer"];
        example.Maze = block.Attributes["data-maze"];
        example.Input = block.Attributes["data-input"];
        example.Program = block.Content;
        examples.push_back(example);
        last = &examples.back();
      } else if (kind == "output" && last && !last->HasOutput) {
        last->HasOutput = true;
        last->Output = block.Content;
      } else if (kind == "formatted" && last && !last->HasFormatted) {
        last->HasFormatted = true;
        last->Formatted = block.Content;
      }
    }
  }
  return examples;
}

// The help context numbers of the window's controls.
std::vector<int> WindowHelpContexts() {
  std::vector<int> numbers = {1, 402, 90715};
  for (int n = 9001; n <= 9149; ++n) numbers.push_back(n);
  return numbers;
}

TEST(HelpPages, LinksAnchorsAndPicturesResolve) {
  const std::vector<THelpPage> pages = ReadPages();
  ASSERT_FALSE(pages.empty()) << "no pages in " << HelpDir();
  const auto anchors = AllAnchors(pages);
  for (const THelpPage& page : pages) {
    for (const auto& [link, at] : AttributeValues(page.Text, "href")) {
      const std::string problem = LinkProblem(anchors, page.Name, link);
      EXPECT_EQ(problem, "") << page.Name << ":" << LineOf(page.Text, at) << ": " << link;
    }
    for (const auto& [picture, at] : AttributeValues(page.Text, "src"))
      EXPECT_TRUE(fs::is_regular_file(HelpDir() / picture))
          << page.Name << ":" << LineOf(page.Text, at) << ": no picture " << picture;
  }
}

// A name used twice on a page would make a link land on the wrong place.
TEST(HelpPages, AnchorsAreUniqueOnAPage) {
  for (const THelpPage& page : ReadPages()) {
    std::set<std::string> seen;
    for (const std::string& anchor : AnchorsOf(page.Text))
      EXPECT_TRUE(seen.insert(anchor).second) << page.Name << ": anchor " << anchor << " twice";
  }
}

// The help window shows a page's title and the reader finds every page from
// the contents.
TEST(HelpPages, EveryPageHasItsTitleAndIsListedInTheContents) {
  const std::vector<THelpPage> pages = ReadPages();
  const auto index = std::find_if(pages.begin(), pages.end(),
                                  [](const THelpPage& page) { return page.Name == "index.html"; });
  ASSERT_NE(index, pages.end()) << "no contents page index.html";
  std::set<std::string> listed;
  for (const auto& [link, at] : AttributeValues(index->Text, "href"))
    listed.insert(link.substr(0, link.find('#')));
  for (const THelpPage& page : pages) {
    EXPECT_TRUE(cp1251::IsValidUtf8(page.Text)) << page.Name << " is not UTF-8";
    EXPECT_NE(page.Text.find("charset=utf-8"), std::string::npos)
        << page.Name << " does not say it is UTF-8";
    const size_t title = page.Text.find("<title>");
    EXPECT_TRUE(title != std::string::npos && page.Text.compare(title + 7, 8, "</title>") != 0)
        << page.Name << " has no title";
    size_t h1 = 0;
    for (size_t at = page.Text.find("<h1>"); at != std::string::npos;
         at = page.Text.find("<h1>", at + 1))
      ++h1;
    EXPECT_EQ(h1, 1u) << page.Name << " should have one main heading";
    if (page.Name != "index.html") {
      EXPECT_TRUE(listed.count(page.Name)) << "the contents do not list " << page.Name;
    }
  }
}

// Every block of code is marked as an example, its output, its layout or a
// fragment; an output or a layout belongs to the example before it.
TEST(HelpPages, MarkedBlocksFollowTheRules) {
  const std::set<std::string> performers = {"turtle", "drawer", "robot", "none"};
  for (const THelpPage& page : ReadPages()) {
    bool example = false, output = false, formatted = false;
    for (TPreBlock& block : PreBlocks(page.Text)) {
      const std::string kind = block.Attributes["class"];
      const std::string where = page.Name + ":" + std::to_string(block.Line);
      if (kind == "example") {
        EXPECT_TRUE(performers.count(block.Attributes["data-performer"]))
            << where << ": data-performer must be turtle, drawer, robot or none";
        if (!block.Attributes["data-maze"].empty()) {
          EXPECT_EQ(block.Attributes["data-performer"], "robot") << where;
          EXPECT_TRUE(fs::is_regular_file(ResourcesDir() / block.Attributes["data-maze"]))
              << where << ": no maze " << block.Attributes["data-maze"];
        }
        if (!block.Attributes["data-input"].empty()) {
          EXPECT_EQ(block.Attributes["data-performer"], "none")
              << where << ": only console examples are given typed input";
        }
        example = true;
        output = formatted = false;
      } else if (kind == "output") {
        EXPECT_TRUE(example && !output) << where << ": an output without its example";
        output = true;
      } else if (kind == "formatted") {
        EXPECT_TRUE(example && !formatted) << where << ": a layout without its example";
        formatted = true;
      } else {
        EXPECT_EQ(kind, "fragment") << where << ": unmarked code";
      }
    }
  }
}

TEST(HelpContexts, EveryNumberOfTheWindowHasATopicThatExists) {
  const auto anchors = AllAnchors(ReadPages());
  const std::string text = ReadText(HelpDir() / "contexts.txt");
  ASSERT_FALSE(text.empty()) << "no contexts.txt";
  std::map<int, std::string> topics;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << "contexts.txt:" << number << ": no tab";
    const std::string digits = line.substr(0, tab);
    ASSERT_TRUE(!digits.empty() && std::all_of(digits.begin(), digits.end(), ::isdigit))
        << "contexts.txt:" << number << ": not a number: " << digits;
    const int context = std::stoi(digits);
    const std::string topic = line.substr(tab + 1);
    EXPECT_TRUE(topics.emplace(context, topic).second)
        << "contexts.txt:" << number << ": " << context << " twice";
    EXPECT_EQ(LinkProblem(anchors, "", topic), "") << "contexts.txt:" << number << ": " << topic;
  }
  for (const int context : WindowHelpContexts())
    EXPECT_TRUE(topics.count(context)) << "no topic for help context " << context;
}

// The words of the language as the help writes them (UTF-8).
std::vector<std::string> LanguageWords() {
  std::vector<std::string> words;
  for (const TKeywordSpelling& spelling : KeywordSpellings())
    words.push_back(cp1251::ToUtf8(LoadResString(spelling.Id)));
  for (const TLiteralWord& word : LiteralWords())
    words.push_back(cp1251::ToUtf8(LoadResString(word.Id)));
  for (const TOperatorEntry& op : Operators())
    if (op.NeedsBlank && op.Text.size() > 1) words.push_back(cp1251::ToUtf8(op.Text));
  for (const auto table : {BuiltInFunctions(), DrawingCommands(), GraphicCommands(),
                           TurtleCommands(), DrawerCommands(), RobotCommands()}) {
    for (const TProcSignature& signature : table) {
      words.push_back(cp1251::ToUtf8(LoadResString(signature.Name)));
      if (signature.Synonym != 0) words.push_back(cp1251::ToUtf8(LoadResString(signature.Synonym)));
    }
  }
  return words;
}

// The words of a text: runs of letters, digits and "_" (any byte of a UTF-8
// sequence counts as a letter).
std::set<std::string> WordsOf(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || std::isalnum(byte) || c == '_') {
      word += c;
    } else if (!word.empty()) {
      words.insert(word);
      word.clear();
    }
  }
  if (!word.empty()) words.insert(word);
  return words;
}

// Every keyword, literal word, operator word, built-in function, command and
// sensor, in each of its spellings, is written as code on some page.
TEST(HelpPages, ExplainEveryWordOfTheLanguage) {
  std::set<std::string> written;
  for (const THelpPage& page : ReadPages()) {
    for (size_t at = page.Text.find("<code>"); at != std::string::npos;
         at = page.Text.find("<code>", at + 1)) {
      const size_t end = page.Text.find("</code>", at);
      if (end == std::string::npos) break;
      const std::set<std::string> some = WordsOf(Unescape(page.Text.substr(at + 6, end - at - 6)));
      written.insert(some.begin(), some.end());
    }
  }
  for (const std::string& word : LanguageWords())
    EXPECT_TRUE(written.count(word)) << "no page writes " << word << " as code";
}

class HelpExample : public testing::TestWithParam<THelpExample> {
 protected:
  fs::path FScratch;
  fs::path FProgram;

  void SetUp() override {
    const THelpExample& example = GetParam();
    FScratch =
        fs::temp_directory_path() / ("robot-help-" + std::to_string(getpid()) + "-" +
                                     TestName(example.Page + "-" + std::to_string(example.Line)));
    fs::create_directories(FScratch);
    FProgram = FScratch / "example.prg";
    std::ofstream(FProgram, std::ios::binary) << example.Program;
  }
  void TearDown() override { fs::remove_all(FScratch); }

  // The performer robot-run is given: a console example runs with the Robot,
  // which every build has and which such a program does not use.
  std::string Performer() const {
    return GetParam().Performer == "none" ? "robot" : GetParam().Performer;
  }
};

TEST_P(HelpExample, Translates) {
  const TRunResult r =
      RunRobotRun({"--check", "--performer", Performer(), FProgram.string()}, FScratch);
  EXPECT_EQ(r.Status, 0) << r.Err;
}

// The example runs to its end (a Robot example only on the maze it names,
// and is judged solved there) and shows what the page says it shows.
TEST_P(HelpExample, RunsAsThePageSays) {
  const THelpExample& example = GetParam();
  if (example.Performer == "robot" && example.Maze.empty())
    GTEST_SKIP() << "a Robot example without its maze is only translated";
#ifndef HELP_RUNS_DRAWINGS
  if (example.Performer == "turtle" || example.Performer == "drawer")
    GTEST_SKIP() << "this build has no graphic performers";
#endif
  std::vector<std::string> args = {"--timeout", "30", "--performer", Performer()};
  if (!example.Maze.empty())
    args.insert(args.end(), {"--maze", (ResourcesDir() / example.Maze).string()});
  if (!example.Input.empty()) {
    std::string typed = example.Input;
    std::replace(typed.begin(), typed.end(), '|', '\n');
    std::ofstream(FScratch / "typed.in", std::ios::binary) << typed << '\n';
    args.insert(args.end(), {"--input", (FScratch / "typed.in").string()});
  }
  args.push_back(FProgram.string());
  const TRunResult r = RunRobotRun(args, FScratch);
  EXPECT_EQ(r.Status, 0) << r.Err;
  if (example.HasOutput) {
    EXPECT_EQ(r.Out, example.Output + "\n");
  }
}

// The examples whose page shows them laid out by "Упорядочить".
std::vector<THelpExample> LaidOutExamples() {
  std::vector<THelpExample> some;
  for (const THelpExample& example : AllExamples())
    if (example.HasFormatted) some.push_back(example);
  return some;
}

using HelpLayout = HelpExample;

TEST_P(HelpLayout, IsWhatTheFormatterMakes) {
  const TRunResult r = RunRobotRun({"--format", FProgram.string()}, FScratch);
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, GetParam().Formatted + "\n");
}

std::string HelpExampleName(const testing::TestParamInfo<THelpExample>& info) {
  const std::string page = info.param.Page.substr(0, info.param.Page.size() - 5);
  return TestName(page) + "_line" + std::to_string(info.param.Line);
}

INSTANTIATE_TEST_SUITE_P(Pages, HelpExample, testing::ValuesIn(AllExamples()), HelpExampleName);
INSTANTIATE_TEST_SUITE_P(Pages, HelpLayout, testing::ValuesIn(LaidOutExamples()), HelpExampleName);

}  // namespace
