/*
 * Checks the text formats kept in files: key and value lines, the same pairs as XML, whole-file
 * reading, writing and copying, and tab-separated dictionaries. Each test works in its own
 * temporary folder and often reads the raw file between saving and loading, so that both
 * directions are tested apart. Malformed input must raise, and what was loaded or saved before
 * must survive it. One test tries single characters as XML names over the whole of Unicode,
 * sharing the work among threads.
 */
#include <map>
#include <ranges>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include <gmock/gmock.h>

#include "framework/runtime/formats/file_helper.h"
#include "framework/runtime/formats/properties.h"
#include "framework/runtime/formats/simple_text_parser.h"
#include "platform/base/service.h"
#include "platform/base/utf8.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait_until.h"

namespace ZAvedureve {

using platform::ArgumentError;
using platform::Culture;
using platform::FileNotFoundError;
using platform::Format;
using platform::FormatError;
using platform::IoError;
using platform::KeyNotFoundError;
using platform::OverflowError;
using platform::ReadFile;
using platform::ServiceScope;
using platform::Split;
using platform::ToText;

namespace {

using namespace std::string_literals;
using namespace testing;
namespace fs = std::filesystem;

class TextFiles : public Test {
 protected:
  tests::TemporaryFolder folder;
  // A path, not yet a file: tests that need it to exist write it first, and others count on its
  // absence. It is built from the folder, which must therefore be declared before it.
  const fs::path file = folder.Path() / "file";
  tests::LogCapture log;
};

using PropertiesFile = TextFiles;
using DictionaryFile = TextFiles;

Properties Loaded(const std::string& bytes) {
  std::istringstream stream(bytes);
  Properties properties;
  properties.Load(stream);
  return properties;
}

Properties Awkward() {
  // Holds what tends to get lost in text formats: characters outside ASCII and outside the first
  // plane, bare and paired line breaks, "]]>", a closing backslash, blanks alone and nothing at
  // all. The keys are valid XML names, so both formats can save it.
  Properties properties;
  properties.SetString("이름", "한글 😀 é");
  properties.SetString("breaks", "a\r\nb\rc\t<&>]]>\\");
  properties.SetString("blank", "  ");
  properties.SetString("empty", "");
  return properties;
}

TEST_F(PropertiesFile, SplitsLinesIntoKeyAndValue) {
  // The first '=', ':' or blank outside an escape ends the key. One separator with the blanks
  // around it is dropped, so "a:=b" gives "=b", and trailing blanks stay. An unknown escape gives
  // its character: \q is q. Half a surrogate pair becomes U+FFFD, and a byte that is not UTF-8 is
  // read as Latin-1.
  const std::string cases[][3] = {
      {"a b", "a", "b"},         {"a \t= \fb ", "a", "b "},
      {"a:=b", "a", "=b"},       {"a = = b", "a", "= b"},
      {R"(a\ b=c)", "a b", "c"}, {R"(a\\=b\\n\q)", "a\\", "b\\nq"},
      {"key", "key", ""},        {"!x=1", "!x", "1"},
      {R"(\#k=1)", "#k", "1"},   {R"(a=\u00e9\uAC00\uD83D)", "a", "é가\uFFFD"},
      {"a=\xE9", "a", "é"}};
  for (const auto& [line, key, value] : cases) {
    EXPECT_THAT(Loaded(line), ElementsAre(Pair(key, value))) << line;
  }

  EXPECT_THAT(Loaded("a=1\r  indented=1\n=x\r\n\n#c:\\users\\\nb=2\na=3"),
              ElementsAre(Pair("a", "3"), Pair("b", "2")));
}

TEST_F(PropertiesFile, AByteOrderMarkChoosesTheEncoding) {
  // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the longer one must be tried
  // first. The s suffix keeps the zero bytes inside the literals.
  for (const std::string& bytes :
       {"\xEF\xBB\xBFk=가"s, "\xFF\xFEk\0=\0\0\xAC"s, "\xFE\xFF\0k\0=\xAC\0"s,
        "\xFF\xFE\0\0k\0\0\0=\0\0\0\0\xAC\0\0"s, "\0\0\xFE\xFF\0\0\0k\0\0\0=\0\0\xAC\0"s}) {
    EXPECT_THAT(Loaded(bytes), ElementsAre(Pair("k", "가")));
  }
}

TEST_F(PropertiesFile, ABadEscapeEndsTheLoadAndAMissingFileIsLogged) {
  for (const std::string bad : {R"(b=\u12)", R"(\u12=34)", R"(b=\u12G4)", R"(b=\u-123)", "b=\\"}) {
    Properties properties;
    // The entry before the bad line is kept, and the one after it is not reached.
    EXPECT_THROW(properties.Load(folder.Write("file", "a=1\n" + bad + "\nc=3")), FormatError);
    EXPECT_THAT(properties, ElementsAre(Pair("a", "1"))) << bad;
  }

  fs::remove(file);
  // A missing file gives an empty set and a logged error, not an exception.
  EXPECT_THAT(Properties(file), ElementsAre());
  EXPECT_THAT(log.Take(),
              ElementsAre("Error|SLog|[Properties Load] File Not Found '" + file.string() + "'"));
}

TEST_F(PropertiesFile, SavesEscapedLinesThatLoadBack) {
  Properties properties = Awkward();
  properties.SetString("#k:", "!=\f\x7F");
  // Each line of the comment gets its own '#', and the empty line between the two disappears. The
  // line that starts with a digit is added by Save.
  properties.Save(file, " x=1 y\n\nsecond");

  const std::string text = ReadFile(file);
  EXPECT_THAT(Split(text, '\n'),
              ElementsAre("#\\ x\\=1 y\r", "#second\r", MatchesRegex("#[0-9].*\r"),
                          "\\uC774\\uB984=\\uD55C\\uAE00\\ \\uD83D\\uDE00\\ \\u00E9\r",
                          "breaks=a\\r\\nb\\rc\\t<&>]]>\\\\\r", "blank=\\ \\ \r", "empty=\r",
                          "\\#k\\:=\\!\\=\\f\\u007F\r", ""));
  EXPECT_THAT(Properties(file), ElementsAreArray(properties));
  EXPECT_THROW(properties.Save(folder.Path() / "missing/file"), IoError);
}

TEST_F(PropertiesFile, TypedValuesFallBackOnTheDefault) {
  const Culture comma{.decimalSeparator = ',', .groupSeparator = '.'};
  // Numbers are written and read by the culture in force, so 1.5 is stored as "1,5" and must be
  // read under the same culture.
  const ServiceScope<const Culture> scope(comma);
  Properties properties = Loaded("word=true\ntwo=2");
  properties.SetLong("long", 1LL << 40);
  properties.SetFloat("float", 1.5f);
  properties.SetBool("on", true);

  EXPECT_EQ(properties["float"], "1,5");
  EXPECT_EQ(properties.GetFloat("float"), 1.5f);
  EXPECT_EQ(properties.GetLong("long"), 1LL << 40);
  // 2^40 does not fit an int, so the default comes back.
  EXPECT_EQ(properties.GetInt("long", 7), 7);
  EXPECT_TRUE(properties.GetBool("on"));
  // The number 2 is understood as false, even against a default of true. The word "true" is not
  // understood and gives whichever default is passed.
  EXPECT_FALSE(properties.GetBool("two", true));
  EXPECT_FALSE(properties.GetBool("word", false));
  EXPECT_TRUE(properties.GetBool("word", true));

  properties.Clear();
  EXPECT_FALSE(properties.Contains("on"));
  EXPECT_EQ(properties.GetString("on", "other"), "other");
  // The const indexer cannot set anything, so a missing key raises at once.
  EXPECT_THROW(std::as_const(properties)["on"], KeyNotFoundError);
}

TEST_F(PropertiesFile, TheIndexerSetsAsWellAsGets) {
  Properties properties;
  properties["a"] = "1";
  properties["b"] = std::string("2");
  // Both sides are indexer results, so this has to copy the value of "b" under "a" and not rebind
  // one to the other.
  properties["a"] = properties["b"];
  EXPECT_THAT(properties, ElementsAre(Pair("a", "2"), Pair("b", "2")));
  EXPECT_EQ(properties["a"], "2");

  // Reading a missing key raises and, unlike std::map's indexer, adds no entry.
  EXPECT_THROW(static_cast<std::string>(properties["missing"]), KeyNotFoundError);
  EXPECT_FALSE(properties.Contains("missing"));

  // What the indexer gives reads as its value wherever a value is turned into text.
  EXPECT_EQ(ToText(properties["a"]), "2");
  EXPECT_EQ(Format("<{0}>", properties["a"]), "<2>");
  SLog::Info(properties["a"]);
  EXPECT_THAT(log.Take(), ElementsAre("Info|SLog|2"));
  EXPECT_THROW(ToText(properties["missing"]), KeyNotFoundError);
}

TEST_F(PropertiesFile, XmlRoundTripsAndRefusesWhatIsNotWellFormed) {
  Awkward().SaveToXML(file);
  const std::string saved = ReadFile(file);
  EXPECT_THAT(saved, HasSubstr("<Properties>\n  <이름>한글 😀 é</이름>"));
  Properties properties;
  properties.LoadToXML(file);
  EXPECT_THAT(properties, ElementsAreArray(Awkward()));

  // A key becomes an element name, so digits in front, blanks, markup, U+0132 and characters above
  // the first plane are refused there. U+0000 cannot stand in a value either.
  for (const char* line :
       {"1st=a", "a\\ b=c", "a><b=c", "a=\\u0000", "\\u0132=x", "\\uD800\\uDC00=x"}) {
    EXPECT_THROW(Loaded(line).SaveToXML(file), FormatError) << line;
  }
  properties.SetString("bytes", "\xFF");
  EXPECT_THROW(properties.SaveToXML(file), FormatError);
  // The refused saves must not have touched the file that was there before.
  EXPECT_EQ(ReadFile(file), saved);

  Properties().SaveToXML(file);
  EXPECT_EQ(ReadFile(file), "<?xml version=\"1.0\"?>\n<Properties />\n");
}

/// A code point in UTF-8's bit pattern, which for a surrogate gives bytes that are not UTF-8.
std::string InUtf8Pattern(char32_t point) {
  if (point >= 0xD800 && point <= 0xDFFF) {
    // The surrogates share their top four bits, 0xD, hence the constant first byte. U+D800 becomes
    // ED A0 80.
    return {'\xED', static_cast<char>(0x80 | (point >> 6 & 0x3F)),
            static_cast<char>(0x80 | (point & 0x3F))};
  }
  return platform::utf8::Encode(std::u32string(1, point));
}

// Turns a refusal into false. Other errors, such as a failed write, still pass through to the
// caller.
bool SavesToXML(const Properties& properties, const fs::path& file) {
  try {
    properties.SaveToXML(file);
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

// Must divide 0x110000, so that the last batch ends with the last code point. There are 17408
// batches, 2176 for each of the eight stripes.
constexpr char32_t kBatch = 0x40;
constexpr int kStripes = 8;

/// All of the first plane, where the characters that names may hold change often; above it the
/// first and last of each aligned run of 16, the grain at which Unicode gives out its blocks, so
/// that no block begins or ends untried.
bool IsTried(char32_t point) { return point < 0x10000 || point % 16 == 0 || point % 16 == 15; }

/// Saves the keys of one character of every `kStripes`th batch from `stripe` on, each batch at
/// once, and each key alone only within a batch that is refused; what is saved is read back.
/// Gives the keys saved. Each file saved is a new one, for one rewritten in place may be flushed
/// to the disk at once.
std::vector<std::string> SaveAndReadBack(int stripe, const fs::path& folder) {
  const fs::path file = folder / "saved", trial = folder / "trial";
  std::vector<std::string> saved;
  // Stripe 0 starts at 0 and stripe 1 at 0x40, and each moves on by 0x200. Together the stripes
  // meet each batch once.
  for (char32_t first = kBatch * stripe; first < 0x110000; first += kBatch * kStripes) {
    Properties batch;
    for (char32_t point = first; point < first + kBatch; ++point) {
      if (IsTried(point)) batch.SetString(InUtf8Pattern(point), "v");
    }
    fs::remove(file);
    if (!SavesToXML(batch, file)) {
      Properties taken;
      for (const auto& [key, value] : batch) {
        Properties alone;
        alone.SetString(key, value);
        if (SavesToXML(alone, trial)) {
          taken.SetString(key, value);
          fs::remove(trial);
        }
      }
      // The whole batch was refused, so there is no file to read back.
      if (std::ranges::empty(taken)) continue;
      batch = taken;
      // Keys that could be saved one by one must also be savable together, or the quick check of
      // whole batches would prove nothing.
      if (!SavesToXML(batch, file)) ADD_FAILURE() << "The keys taken one by one are refused";
    }
    Properties loaded;
    try {
      loaded.LoadToXML(file);
    } catch (const FormatError& error) {
      // The unary plus turns the character into a plain integer, which the stream can print in
      // hex.
      ADD_FAILURE() << "From U+" << std::hex << +first
                    << ", what was saved is not read back: " << error.what();
      return saved;
    }
    EXPECT_THAT(loaded, ElementsAreArray(batch)) << "From U+" << std::hex << +first;
    for (const auto& [key, value] : batch) saved.push_back(key);
  }
  return saved;
}

TEST_F(PropertiesFile, XmlSavesOnlyKeysThatReadBack) {
  // Each key of one code point tried is refused by the writer, or read back as it was. The
  // batches are shared among threads, for there are many of them.
  std::vector<std::string> saved[kStripes];
  {
    // Leaving this block joins the threads, so the lists are complete when they are merged. Each
    // thread writes to its own list and its own folder, and so no lock is needed.
    std::vector<std::jthread> threads;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
      const fs::path place = folder.Path() / std::to_string(stripe);
      fs::create_directory(place);
      threads.emplace_back(
          [&saved, stripe, place] { saved[stripe] = SaveAndReadBack(stripe, place); });
    }
  }
  std::set<std::string> all;
  for (const auto& keys : saved) all.insert(keys.begin(), keys.end());
  // Guards against a writer that refuses everything, which would pass the checks in the threads.
  EXPECT_THAT(all, IsSupersetOf({"A", "_", ":", "é", "가", "一"}));
}

TEST_F(PropertiesFile, XmlIsReadOnlyWhenWellFormed) {
  Properties properties;
  // An entry's value is all the text inside it, joined: "x", the nested "y" and the '<' from the
  // CDATA section. The comment adds nothing.
  properties.LoadToXML(folder.Write("file", "<r><!--c--><a>x<b>y</b><![CDATA[<]]></a></r>"));
  // In order: no document, a wrong end tag, a missing one, two roots, an undeclared entity, a byte
  // that is not UTF-8, two references to forbidden characters, '<' in an attribute, and "]]>" in
  // text.
  const char* malformed[] = {"",
                             "<r><a>1</b></r>",
                             "<r><a>1</a>",
                             "<r/><r/>",
                             "<r><a>&e;</a></r>",
                             "<r><a>\xFF</a></r>",
                             "<r><a>&#1;</a></r>",
                             "<r><a>&#0;</a></r>",
                             "<r><a b=\"<\"/></r>",
                             "<r><a>]]></a></r>"};
  for (const char* text : malformed) {
    EXPECT_THROW(properties.LoadToXML(folder.Write("file", text)), FormatError) << text;
  }
  // The failed loads leave the entries of the first one in place.
  EXPECT_THAT(properties, ElementsAre(Pair("a", "xy<")));
}

TEST_F(PropertiesFile, XmlExpandsTheDocumentsOwnEntitiesButFetchesNoOther) {
  // Declared in the document, through a parameter entity of its own, through one that such an
  // entity declares, and beside a '%' that is a character of a default and of a file's name.
  for (const std::string declarations :
       {"<!ENTITY e \"x&amp;y\">", "<!ENTITY % p \"<!ENTITY e 'x&amp;y'>\">%p;",
        "<!ENTITY % p \"<!ENTITY &#37; q '&#60;!ENTITY e &#34;x&amp;y&#34;>'>\">%p;%q;",
        "<!ENTITY % p \"<!ATTLIST a k CDATA '5&#37;'><!ENTITY f SYSTEM 'x&#37;y'>"
        "<!ENTITY e 'x&amp;y'>\">%p;"}) {
    Properties properties;
    // In the third case the character references turn p into a declaration of q, and q into a
    // declaration of e, which gives "x&y" between 1 and 2. The blanks between the elements yield
    // no entries.
    properties.LoadToXML(folder.Write(
        "file", "<!DOCTYPE r [" + declarations + "]>\n<r>\n  <a>1&e;2</a>\n  <b/>\n</r>"));
    EXPECT_THAT(properties, ElementsAre(Pair("a", "1x&y2"), Pair("b", ""))) << declarations;
  }

  // Were a file read, `e` would be "secret", and the document would load.
  const std::string secret = folder.Write("secret", "secret").string();
  const std::string dtd = folder.Write("dtd", "<!ENTITY e \"secret\">").string();
  // Each level names the one before it ten times, so l9 would unfold into 10^9 comments of nine
  // characters. The text stays small, and the loader must stop at its limit on growth. The '%' is
  // written as &#37; so that a name is resolved when its entity is used, not where it is declared.
  std::string laughs = "<!ENTITY % l0 \"<!--ha-->\">";
  for (int level = 1; level <= 9; ++level) {
    std::string tenOfTheLast;
    for (int copy = 0; copy < 10; ++copy) tenOfTheLast += Format("&#37;l{0};", level - 1);
    laughs += Format("<!ENTITY % l{0} \"{1}\">", level, tenOfTheLast);
  }
  const auto unknown = HasSubstr(
      "the entity 'e' is not declared, or only in or after declarations that are not read");
  // Outside files are not read. After a reference to one, even an e declared in the document
  // itself does not count, for the unread part might have declared it first. In the last case
  // &#38;#37; loses one layer in p and the next in q, which leaves %d; inside the declaration of
  // e.
  const std::pair<std::string, Matcher<std::string>> refused[] = {
      {"<!DOCTYPE r [<!ENTITY e SYSTEM \"" + secret + "\">]><r><a>&e;</a></r>",
       HasSubstr("external entity")},
      {"<!DOCTYPE r SYSTEM \"" + dtd + "\"><r><a>&e;</a></r>", unknown},
      {"<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + dtd + "\">%p;]><r><a>&e;</a></r>", unknown},
      {"<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + dtd + "\">%p;<!ENTITY e \"x\">]><r><a>&e;</a></r>",
       unknown},
      {"<!DOCTYPE r [<!ENTITY % p \"\">%p;]><r><a>&e;</a></r>", unknown},
      {"<!DOCTYPE r [" + laughs + "%l9;]><r/>", HasSubstr("amplification")},
      // A parameter entity reference inside a declaration, brought in by a parameter entity,
      // and by one that such an entity declares.
      {"<!DOCTYPE r [<!ENTITY % d \"x\"> <!ENTITY % w \"<!ENTITY e 'a&#37;d;b'>\"> %w;]>"
       "<r><a>&e;</a></r>",
       HasSubstr("the parameter entity 'w' would put a parameter entity reference inside")},
      {"<!DOCTYPE r [<!ENTITY % d \"x\">"
       "<!ENTITY % p \"<!ENTITY &#37; q '&#60;!ENTITY e &#34;a&#38;#37;d;b&#34;>'>\">%p;%q;]>"
       "<r><a>&e;</a></r>",
       HasSubstr("the parameter entity 'q' would put")}};
  Properties properties;
  for (const auto& [text, why] : refused) {
    // Caught by hand and not with EXPECT_THROW, because the message has to show which rule refused
    // the document.
    try {
      properties.LoadToXML(folder.Write("file", text));
      ADD_FAILURE() << text;
    } catch (const FormatError& error) {
      EXPECT_THAT(std::string(error.what()), why) << text;
    }
  }
  EXPECT_THAT(properties, ElementsAre());
}

TEST_F(TextFiles, OnlyReadAllTextSkipsThePreamble) {
  const fs::path deep = folder.Path() / "a/b/file";
  // Missing folders are an error unless folderCheck asks for them to be made.
  EXPECT_THROW(FileHelper::WriteAllText(deep, ""), IoError);
  FileHelper::WriteAllText(deep, "가\n\nb\rc\r\n", TextEncoding::Utf8, /*folderCheck=*/true);
  EXPECT_EQ(FileHelper::ReadAllText(deep), "가\n\nb\rc\r\n");
  // The mark at the start stays on the first line here, while ReadAllText drops it. Empty lines
  // are left out, and a lone CR ends a line.
  EXPECT_THAT(FileHelper::ReadAllLines(deep), ElementsAre("\uFEFF가", "b", "c"));
  // Two of the mark's three bytes are no mark, so they are decoded and come out as replacement
  // characters.
  EXPECT_THAT(FileHelper::ReadAllText(Bytes{0xEF, 0xBB}), StartsWith("\uFFFD"));

  // A character that Latin-1 lacks becomes '?', and no mark is written.
  FileHelper::WriteAllText(deep, "é가", TextEncoding::Latin1);
  EXPECT_THAT(FileHelper::ReadAllBytes(deep), ElementsAre(0xE9, '?'));
  EXPECT_THROW(FileHelper::ReadAllBytes(file), FileNotFoundError);
  EXPECT_THROW(FileHelper::OpenRead(file), FileNotFoundError);
  // On Linux this device can be opened but reports a full disk on writing, so the error shows only
  // if the write itself is checked.
  EXPECT_THROW(FileHelper::WriteAllText("/dev/full", "lost"), IoError);

  EXPECT_EQ(FileHelper::GetDirectoryName(R"(a\b\c)"), "a/b");
  EXPECT_EQ(FileHelper::GetDirectoryName("file.txt"), "file.txt");
}

TEST_F(TextFiles, AsynchronousReadsEndTheirTask) {
  folder.Write("file", "a\nb");
  const auto text = FileHelper::ReadAllTextAsync(file);
  const auto lines = FileHelper::ReadAllLinesAsync(file);
  const auto missing = FileHelper::ReadAllBytesAsync(folder.Path() / "missing");
  // Ends the test if a task hangs, before any result is asked for. A failed read also counts as
  // completed, and its error comes out of Result().
  ASSERT_TRUE(tests::WaitUntil(
      [&] { return text.IsCompleted() && lines.IsCompleted() && missing.IsCompleted(); }));
  EXPECT_EQ(text.Result(), "a\nb");
  EXPECT_THAT(lines.Result(), ElementsAre("a", "b"));
  EXPECT_THROW(missing.Result(), FileNotFoundError);
}

TEST_F(TextFiles, CopyToDirReplacesFilesAndLogsThoseThatFail) {
  folder.Write("tree/sub/new", "1");
  folder.Write("tree/old", "2");
  folder.Write("tree/blocked", "3");
  folder.Write("tree2/old", "stale");
  // Makes "blocked" a folder in the destination, so the file of that name cannot be copied there.
  // That failure is logged, and the other files are copied all the same.
  folder.Write("tree2/blocked/kept", "4");

  FileHelper::CopyToDir(folder.Path() / "tree", folder.Path() / "tree2");
  EXPECT_EQ(ReadFile(folder.Path() / "tree2/sub/new"), "1");
  EXPECT_EQ(ReadFile(folder.Path() / "tree2/old"), "2");
  EXPECT_EQ(ReadFile(folder.Path() / "tree2/blocked/kept"), "4");
  EXPECT_THAT(log.Take(),
              ElementsAre(AllOf(StartsWith("Error|FileHelper|"), HasSubstr("blocked"))));
  EXPECT_THROW(FileHelper::CopyToDir(file, folder.Path() / "tree2"), FileNotFoundError);
}

TEST_F(TextFiles, CopyToDirRefusesItsOwnSource) {
  const fs::path tree = folder.Write("tree/only", "1").parent_path();
  fs::create_directory_symlink(tree, folder.Path() / "link");
  // The source itself and places inside it, reached directly, through "..", or through the link.
  // Some do not exist yet, so comparing names alone would not do. Copying into them would make the
  // tree a part of its own copy.
  for (const char* destination : {"tree", "tree/", "tree/../tree", "tree/new/deeper", "link/new"}) {
    EXPECT_THROW(FileHelper::CopyToDir(tree / "", folder.Path() / destination), ArgumentError)
        << destination;
  }
  EXPECT_EQ(ReadFile(tree / "only"), "1");
  // The refusal comes before any folder is made.
  EXPECT_FALSE(fs::exists(tree / "new"));
}

TEST_F(DictionaryFile, WhatIsWrittenReadsBack) {
  const fs::path deep = folder.Path() / "new/file";
  const std::map<int, std::string> written{{1, "a\tb"}, {2, "상"}};
  SimpleTextParser::WriteFileDictionary(deep, written, "one\ntwo");
  // A line break inside the comment stays a bare LF with a '#' after it, while finished lines end
  // in CR LF. The first tab ends the key, so the value may hold a tab itself.
  EXPECT_EQ(ReadFile(deep), "\xEF\xBB\xBF#one\n#two\r\n1\ta\tb\r\n2\t상\r\n");

  // The byte-order mark must not join the comment that follows it, nor a key.
  for (const auto& [encoding, comment] :
       {std::pair(TextEncoding::Utf8, "c"), std::pair(TextEncoding::Utf8, ""),
        std::pair(TextEncoding::Utf16LittleEndian, "c")}) {
    // With an empty comment the mark may stand directly before the first key, which must still
    // convert to a number.
    SimpleTextParser::WriteFileDictionary(deep, written, comment, encoding);
    EXPECT_THAT((SimpleTextParser::ReadFileDictionary<int, std::string>(deep, encoding)),
                ElementsAre(Pair(1, "a\tb"), Pair(2, "상")));
  }
}

TEST_F(DictionaryFile, ConvertsElementsInFileOrder) {
  // A file that does not exist reads as an empty dictionary.
  EXPECT_THAT((SimpleTextParser::ReadFileDictionary<int, float>(file)), IsEmpty());

  // "yes" and "True" are true, but "Yes" is not. A line without a tab is a key with the default
  // value. The result keeps the order of the file: z, y, x.
  folder.Write("file", "z\tyes\n#skipped\n\ny\tYes\nx\tTrue\nalone\nempty\t");
  EXPECT_THAT((SimpleTextParser::ReadFileDictionary<std::string, bool>(file)),
              ElementsAre(Pair("z", true), Pair("y", false), Pair("x", true), Pair("alone", false),
                          Pair("empty", false)));

  const auto read = [this](std::string_view text) {
    return SimpleTextParser::ReadFileDictionary<std::uint8_t, float>(folder.Write("file", text));
  };
  EXPECT_THAT(read("255\t-1e2\n7"), ElementsAre(Pair(255, -100), Pair(7, 0)));
  EXPECT_THROW(read("256\t1"), OverflowError);
  EXPECT_THROW(read("1\tx"), FormatError);
  // Keys are compared after conversion, so "1" and "01" are the same key twice.
  EXPECT_THROW(read("1\t1\n01\t2"), ArgumentError);
}

}  // namespace
}  // namespace ZAvedureve
