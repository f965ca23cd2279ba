/*
 * Checks a map that keeps insertion order against a plain list, through random changes, growth,
 * moves and clearing. It also covers references to values, which have to stay valid while other
 * keys come and go, and the key and value ranges taken from a map that is itself a temporary.
 */
#include "engine/base/Map.h"

#include <gmock/gmock.h>

#include <memory>
#include <numeric>
#include <random>
#include <string>

namespace engine {
namespace {

using testing::ElementsAre;

/// Adds and removes at random over a few keys, so that keys meet in the table and leave gaps behind, and
/// checks the map against a plain list in insertion order after each change.
template <class K>
void MatchesAPlainListThroughChurn(const std::vector<K>& keys, int changes) {
    Map<K, int> map;
    std::vector<std::pair<K, int>> expected;
    // A fixed seed makes a failure repeat with the same changes.
    std::mt19937 random(7);
    for (int change = 0; change < changes; ++change) {
        const K& key = keys[random() % keys.size()];
        const auto found = std::ranges::find(expected, key, &std::pair<K, int>::first);
        if (found == expected.end()) {
            // The number of the change is the value, so an entry left over from an earlier add of
            // the same key would show.
            map.Add(key, change);
            expected.emplace_back(key, change);
        } else {
            ASSERT_TRUE(map.Remove(key));
            expected.erase(found);
        }
        ASSERT_EQ(map.Count(), std::ssize(expected));
        for (const K& any : keys) {
            const auto present = std::ranges::find(expected, any, &std::pair<K, int>::first);
            ASSERT_EQ(map.Contains(any), present != expected.end()) << change;
            if (present != expected.end()) ASSERT_EQ(map.At(any), present->second);
        }
    }
    EXPECT_TRUE(std::ranges::equal(map, expected, [](const auto& a, const auto& b) {
        return a.first == b.first && a.second == b.second;
    }));
}

TEST(Map, StaysWholeThroughAddsAndRemovesOfKeysThatMeetInTheTable) {
    std::vector<int> counted(40);
    std::iota(counted.begin(), counted.end(), 1);
    MatchesAPlainListThroughChurn(counted, 3000);
    // Far apart, as cells of a grid are.
    std::vector<std::int64_t> spread;
    // The upper half is the index and the lower half one of 64 values, so low bits repeat among
    // the 300 keys: 1 and 65 both end in 47.
    for (std::int64_t i = 0; i < 300; ++i) spread.push_back(i << 32 | (i * 7919 % 64));
    MatchesAPlainListThroughChurn(spread, 6000);
    std::vector<std::string> names;
    for (int i = 0; i < 25; ++i) names.push_back(std::string(i % 3 + 1, 'a' + i));
    MatchesAPlainListThroughChurn(names, 2000);
}

TEST(Map, KeepsItsValuesInPlaceAndItsOrderWhileItGrows) {
    Map<int, std::string> map;
    // The reference is held through all the adds, the removes and the move. After clear() it must
    // not be read.
    std::string& first = map.Add(-1, "first");
    for (int i = 0; i < 1000; ++i) map.Add(i, std::to_string(i));
    EXPECT_EQ(&map.At(-1), &first);
    for (int i = 0; i < 1000; i += 2) map.Remove(i);
    EXPECT_EQ(&map.At(-1), &first);
    EXPECT_THAT(std::vector(map.Keys().begin(), std::next(map.Keys().begin(), 4)), ElementsAre(-1, 1, 3, 5));

    Map<int, std::string> moved = std::move(map);
    EXPECT_EQ(&moved.At(-1), &first);
    moved.clear();
    EXPECT_FALSE(moved.Contains(-1));
    moved.Add(-1, "again");
    EXPECT_EQ(moved.Count(), 1);
}

// Takes a reference type, so that it can tell a call on a temporary from one on a named or
// constant map.
template <class M>
constexpr bool HasValues = requires { std::declval<M>().Values(); };

TEST(Map, ALoopOverTheKeysOrValuesOfAMapThatACallReturnedStillHasThem) {
    const auto made = [] {
        Map<int, std::shared_ptr<std::string>> map;
        for (int i = 0; i < 100; ++i) map.Add(i, std::make_shared<std::string>(std::to_string(i)));
        return map;
    };
    std::vector<std::string> values;
    // The temporary map may be gone before the first round of the loop, so the range from Values()
    // has to own the elements. A range that merely pointed into the map would read freed strings.
    for (const auto& value : made().Values()) values.push_back(*value);
    ASSERT_EQ(values.size(), 100u);
    EXPECT_EQ(values[42], "42");
    int keys = 0;
    for (const int key : made().Keys()) keys += key;
    EXPECT_EQ(keys, 99 * 100 / 2);

    // One given up by name is left empty, and whole.
    Map<int, std::shared_ptr<std::string>> named = made();
    const auto taken = std::move(named).Values();
    EXPECT_EQ(std::ranges::distance(taken), 100);
    EXPECT_FALSE(named.Contains(42));
    named.Add(42, {});
    EXPECT_EQ(named.Count(), 1);
    static_assert(HasValues<Map<int, int>&&> && HasValues<const Map<int, int>&>);
    static_assert(!HasValues<const Map<int, int>&&>, "nothing that a constant map holds could be taken");
}

} // namespace
} // namespace engine
