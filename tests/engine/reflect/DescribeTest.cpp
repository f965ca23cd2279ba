/*
 * Checks how described types travel to and from JSON, what the JSON reader accepts, and how scene
 * templates resolve the names in them. Record and Song are described field by field and go through
 * ToJsonText and FromJsonText; the reader is also driven alone, with its limits and its use of
 * memory. Bell is a component whose references and event bindings are given as text, so that
 * Instantiate and BuildTemplate can be checked on them. Memory bounds are checked only where
 * allocations are counted.
 */
#include "engine/assets/Bundle.h"
#include "engine/scene/Template.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr, testing::ThrowsMessage;

enum class Mood { Calm, Wild };
// The names stand in the order of the enumerators, so "Calm" goes with 0 and "Wild" with 1. As a
// map key a mood is written by name, as a list element by number, and either form is read in both
// places.
constexpr auto EnumNames(Mood) { return std::array{"Calm", "Wild"}; }

struct Record : Counted {
    std::int64_t id = 0;
    static void Describe(Type<Record>& type) { type.Field("Id", &Record::id); }
};

struct Song : Record {
    float tempo = 120;
    std::uint8_t bars = 4;
    NullableString title;
    Vec2 at;
    Map<Mood, List<Mood>> moods;
    Ptr<Record> next;

    static void Describe(Type<Song>& type) {
        // The base comes first, which puts "Id" ahead of the song's own fields in the written
        // text.
        type.Base<Record>()
            .Field("tempo", &Song::tempo)
            .Field("bars", &Song::bars)
            .Field("title", &Song::title)
            .Field("at", &Song::at)
            .Field("moods", &Song::moods)
            .Field("next", &Song::next);
    }
};

TEST(Records, AreWrittenExactlyAndReadLeniently) {
    EXPECT_EQ(
        ToJsonText(Make<Song>()),
        R"({"Id":0,"tempo":120.0,"bars":4,"title":null,"at":{"x":0.0,"y":0.0},"moods":{},"next":null})");

    // The id is 2^53 + 1, which a double cannot hold, so it has to be read as an integer even from
    // a string. Names match whatever their case, unknown ones are skipped, a null list becomes an
    // empty one, and a missing "x" keeps its default.
    const auto song =
        FromJsonText<Ptr<Song>>(R"({"id": "9007199254740993", "TEMPO": 0.1, "unknown": [1], "title": "",
        "at": {"y": 1e20}, "moods": {"Wild": [1, "Calm"], "0": null}, "next": {"Id": 2, "$type": "Song"}})");
    // Moods keep the order in which they were read, Wild before Calm. The nested record is written
    // with its Id alone: "$type" brings in none of a song's fields. The empty title stays apart
    // from null.
    EXPECT_EQ(ToJsonText(song),
              R"({"Id":9007199254740993,"tempo":0.1,"bars":4,"title":"","at":{"x":0.0,"y":1.0e+20},)"
              R"("moods":{"Wild":[1,0],"Calm":[]},"next":{"Id":2}})");
    EXPECT_EQ(Json("\"\\\n\x01沼").Dump(), R"("\"\\\n\u0001沼")");
    // What a text takes written is known without writing it.
    for (const std::string text : {"", "\"\\\n\x01沼", "\b\f\r\t\x1f\x7f/", R"({"a":"\"b\""})"})
        EXPECT_EQ(Json::WrittenSize(text), Json(text).Dump().size()) << Json(text).Dump();
}

TEST(Records, BadJsonGivesAClearError) {
    // A message about a field names the type and the field. 256 is one more than the eight bits of
    // "bars" hold. The run of open brackets is never closed, yet the complaint is about nesting,
    // so the reader gives up on depth before it gets to the end.
    const std::pair<std::string, std::string> cases[] = {
        {"", "malformed JSON"},
        {R"({"Id": 1)", "malformed JSON"},
        {"{\"title\": \"\xff\"}", "malformed JSON"},
        {std::string(100'000, '['), "nested"},
        {"[]", "expected an object"},
        {R"({"bars": 256})", "Song.bars: 256 is out of range"},
        {R"({"tempo": null})", "Song.tempo: expected a number"},
        {R"({"Id": 1e30})", "out of range"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { FromJsonText<Ptr<Song>>(text); }, ThrowsMessage<Error>(HasSubstr(message)))
            << message;
}

TEST(Records, TheReaderTakesJsonAsTheStandardHasItAndNothingElse) {
    // An integer outside 64 signed bits becomes a double instead of an error, as 2^64 - 1 shows,
    // and one written with an exponent stays a double: 2.5e1 gives 25.0. A number too small for a
    // double becomes 0.0, while one too large, such as 1e999 further down, is malformed.
    const std::pair<std::string, std::string> read[] = {
        {R"( {"a" : [1, -0, 2.5e1, -9223372036854775808, true, false, null, {}, []]} )",
         R"({"a":[1,0,25.0,-9223372036854775808,true,false,null,{},[]]})"},
        {"18446744073709551615", "1.8446744073709552e+19"},
        {"-9223372036854775809", "-9.223372036854776e+18"},
        {"1e-400", "0.0"},
        {R"("\"\\\/\b\f\n\r\t\u00e9\u6cbc\ud83d\ude00")",
         "\"\\\"\\\\/\\b\\f\\n\\r\\t\xc3\xa9\xe6\xb2\xbc\xf0\x9f\x98\x80\""},
        {"\"\xc3\xa9\xe6\xb2\xbc\xf0\x9f\x98\x80\"", "\"\xc3\xa9\xe6\xb2\xbc\xf0\x9f\x98\x80\""},
        // A string ends at a quote after an even number of backslashes, and goes on after an odd one.
        {R"(["a\\", "\\\"b\\\\", "\"c\""])", R"(["a\\","\\\"b\\\\","\"c\""])"},
    };
    for (const auto& [text, dumped] : read) EXPECT_EQ(Json::Parse(text).Dump(), dumped) << text;

    // Besides broken syntax, these cover halves of surrogate pairs on their own, a raw tab inside
    // a string, and bytes that are not UTF-8: an overlong form, an encoded surrogate, a code point
    // past U+10FFFF and a sequence cut short.
    const std::string malformed[] = {
        "01",
        "1.",
        ".5",
        "1e",
        "+1",
        "[1,]",
        R"({"a":1,})",
        R"({"a" 1})",
        "{a:1}",
        "[1 2]",
        R"("a)",
        R"("a\")",
        R"(["a\\\"])",
        "tru",
        "nul",
        "[] []",
        R"("\x")",
        R"("\ud800")",
        R"("\udc00")",
        R"("\u12g4")",
        "\"\t\"",
        "\"\xc0\xaf\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xe6\xb2\"",
        "[",
        R"({"a":)",
        "1e999",
        "-1e999",
    };
    for (const std::string& text : malformed)
        EXPECT_THAT([&] { Json::Parse(text); }, ThrowsMessage<Error>(HasSubstr("malformed JSON"))) << text;
}

TEST(Records, AReaderBuildsNoMoreThanItsLimitsAllow) {
    // The array itself counts as a value, so ten numbers make eleven and nine just fit. Keys count
    // as text: "a" with sixteen characters makes 17 bytes, with fifteen 16. Four nested arrays are
    // allowed, a fifth is not.
    const JsonLimits limits{.depth = 4, .elements = 10, .textBytes = 16};
    const std::tuple<std::string, std::string, JsonTooLarge::Bound, std::size_t> cases[] = {
        {"[1,2,3,4,5,6,7,8,9,10]", "more than 10 values", JsonTooLarge::Bound::Elements, 10},
        {R"({"a": "0123456789abcdef"})", "more than 16 bytes of text", JsonTooLarge::Bound::TextBytes, 16},
        {"[[[[[1]]]]]", "nested more than 4 deep", JsonTooLarge::Bound::Depth, 4},
    };
    for (const auto& [text, message, bound, most] : cases) {
        EXPECT_THAT([&] { Json::Parse(text, limits); }, ThrowsMessage<JsonTooLarge>(HasSubstr(message)))
            << message;
        // The reader's callers say which bound it is from these, not from the message.
        try {
            Json::Parse(text, limits);
        } catch (const JsonTooLarge& error) {
            EXPECT_EQ(error.bound, bound) << message;
            EXPECT_EQ(error.most, most) << message;
        }
    }
    EXPECT_EQ(Json::Parse("[1,2,3,4,5,6,7,8,9]", limits).AsArray().size(), 9u);
    EXPECT_EQ(Json::Parse(R"({"a": "0123456789abcde"})", limits)["a"], "0123456789abcde");
    EXPECT_EQ(Json::Parse("[[[[1]]]]", limits).Dump(), "[[[[1]]]]");

    // It stops as it reaches the limit, before it has built what the text goes on to ask for.
    std::string numbers = "[0";
    for (int number = 1; number < 1'000'000; ++number) numbers += ",0";
    numbers += ']';
    // Taken and dropped, so that the peak read below covers the parse and not the building of the
    // text. The text's own two million bytes are still in use and count towards the bound.
    test::TakePeakBytesInUse();
    EXPECT_THROW(Json::Parse(numbers, {.elements = 1000}), JsonTooLarge);
    if (test::AllocationsAreCounted()) EXPECT_LT(test::TakePeakBytesInUse(), 16 << 20);
}

TEST(Records, ReadFromJsonThatIsGivenUpHoldTheirTextsOnce) {
    const std::string words(4 << 20, 'w');
    const auto songs = [&] {
        Json::Array list;
        for (int i = 0; i < 2; ++i) list.push_back(Json::Members{{"title", words}, {"Id", i}});
        return Json(std::move(list));
    };
    // What reading takes beyond what was in use before it.
    const auto reading = [](const auto& read) {
        // Starts a new peak, so that what was used while the songs were made is left out.
        test::TakePeakBytesInUse();
        const std::ptrdiff_t before = test::BytesInUse();
        const auto values = read();
        return std::pair{values, test::TakePeakBytesInUse() - before};
    };
    const Json kept = songs();
    // A const JSON can only be copied from, so both titles of 4 MiB exist twice while the songs
    // are read.
    const auto [copied, copying] = reading([&] { return FromJson<List<Ptr<Song>>>(kept); });
    EXPECT_EQ(kept.AsArray()[1]["title"], words) << "a JSON that is kept keeps its texts";

    Json given = songs();
    // Given up as an rvalue, the JSON hands its titles over. That is why the bound below is 1 MiB,
    // where copying needs more than 8.
    const auto [taken, taking] = reading([&] { return FromJson<List<Ptr<Song>>>(std::move(given)); });
    ASSERT_EQ(taken.size(), 2u);
    for (const Ptr<Song>& song : taken) EXPECT_EQ(song->title, words);
    EXPECT_EQ(taken[1]->id, 1);
    if (test::AllocationsAreCounted()) {
        EXPECT_GT(copying, 8 << 20);
        EXPECT_LT(taking, 1 << 20);
    }
}

TEST(Records, ATextReadKeepsNoMoreRoomThanItWasWrittenIn) {
    // A record held as a text within another, as a level holds its objects' records: its quotes are escaped.
    std::string record;
    // The record is 15,625 * 8 = 125,000 characters. Written, each piece gains two backslashes,
    // and the whole two quotes: 156,252. A buffer that doubled its way up from 15 characters would
    // end at 245,760 and miss the bound.
    for (int piece = 0; piece < 15'625; ++piece) record += "\"column\"";
    const std::string written = Json(record).Dump();
    const Json read = Json::Parse(written);
    ASSERT_EQ(read.AsString(), record);
    EXPECT_LE(read.AsString().capacity(), written.size());
}

struct Bell : Component {
    Ref<SceneObject> rope;
    List<Ref<Bell>> peers;
    Event<int> rung;
    int heard = 0;

    void Hear(int times) { heard += times; }
    static void Describe(Type<Bell>& type) {
        // "Hear" is listed as a method so that a binding in a template can name it as "Bell.Hear".
        type.Field("rope", &Bell::rope)
            .Field("peers", &Bell::peers)
            .Field("rung", &Bell::rung)
            .Method("Hear", &Bell::Hear);
    }
};

class Templates : public test::EngineTest {
protected:
    Templates() { TypeRegistry::Get().Add<Bell>(); }
};

TEST_F(Templates, AClonesReferencesAndBindingsStayInsideIt) {
    // A bare name such as "Rope" finds an object deeper down, and a path such as "Loft/Small"
    // works too. A binding without an object means the bell's own object, and "with" sets a fixed
    // argument in place of the event's.
    const Ref<SceneObject> first = Spawn(R"({"name": "Tower", "components": {"Bell": {
            "rope": "Rope", "peers": ["Loft/Small"], "rung": ["Small:Bell.Hear", {"call": "Bell.Hear", "with": 100}]}},
        "children": [{"name": "Loft", "children": [{"name": "Rope"}, {"name": "Small", "components": {"Bell": {"enabled": false}}}]}]})");
    const Ref<Bell> bell = Instantiate(first->GetComponent<Bell>());

    // Small's bell hears the 3 that was rung, even though it is disabled, and the clone's own bell
    // hears its fixed 100. The original's small bell has to stay at 0, or the clone would still be
    // bound to it.
    bell->rung(3);
    EXPECT_EQ(bell->rope, bell->Owner()->Find("Loft/Rope"));
    EXPECT_EQ(bell->heard, 100);
    EXPECT_EQ(bell->peers[0]->heard, 3);
    EXPECT_FALSE(bell->peers[0]->IsEnabled());
    EXPECT_EQ(first->GetComponent<Bell>()->peers[0]->heard, 0);
}

TEST_F(Templates, WhatIsUnknownIsNamedWithItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("Gong": {})", "Gong"},
        {R"("Bell": {"clapper": 1})", "clapper"},
        {R"("Bell": {"rope": "Chain"})", "Chain"},
        {R"("Bell": {"rope": "@lost"})", "lost"},
        {R"("Bell": {"rung": "Bell.Crack"})", "Bell.Crack"},
    };
    for (const auto& [component, name] : cases) {
        // The case goes into B's components, and the tail closes those, B, the list of children
        // and A. The error must give the path A/B as well as the unknown name.
        const Json json =
            Json::Parse(R"({"name": "A", "children": [{"name": "B", "components": {)" + component + "}}]}");
        EXPECT_THAT([&] { BuildTemplate(json); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("A/B"), HasSubstr(name))));
    }
}

} // namespace
} // namespace engine
