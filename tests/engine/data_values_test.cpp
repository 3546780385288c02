/*
 * Exercises the engine's reference-counted value types: strings, boxed numbers, arrays and
 * dictionaries. The tests build values through static create calls, read them back as text,
 * numbers or order, and compare with literals. Ownership is measured with a helper object that
 * bumps a test's counter when it is destroyed. Such tests retain the container first and then
 * drain the autorelease pool, so that the container is the sole owner and each later removal or
 * release shows up in the counter at once. Refused arguments are checked through the number of log
 * lines the engine writes.
 */
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"

using engine::Array;
using engine::Dictionary;
using engine::Ref;
using engine::String;

namespace {

// Counts its own destruction, to show exactly when the last owner lets go.
class Probe : public Ref {
public:
    // The new probe is handed to the autorelease pool before it is returned, so a caller that
    // neither retains it nor stores it in a container loses it at the next drain.
    static Probe* create(int* deaths) {
        auto* probe = new Probe(deaths);
        probe->autorelease();
        return probe;
    }
    // Writes through the borrowed pointer, so the counter has to outlive the probe. The tests
    // declare it first and let the probes die before they return.
    ~Probe() override { ++*deaths_; }

private:
    explicit Probe(int* deaths) : deaths_(deaths) {}
    int* deaths_;
};

using DataValues = datatest::DataTest;

TEST_F(DataValues, FormattedStringsMatchPrintf) {
    EXPECT_STREQ(String::createWithFormat("%d", INT_MIN)->getCString(), "-2147483648");
    EXPECT_STREQ(String::createWithFormat("%d", INT_MAX)->getCString(), "2147483647");
    EXPECT_STREQ(String::createWithFormat("%s-%03d-%.2f", "lv", 7, 0.5)->getCString(), "lv-007-0.50");
    // A long result must come through uncut: 100000 characters plus the "!" give a length of
    // 100001.
    std::string big(100000, 'q');
    EXPECT_EQ(String::createWithFormat("%s!", big.c_str())->length(), big.size() + 1);
}

TEST_F(DataValues, CStringStaysValidWhileTheStringLives) {
    String* kept = String::createWithFormat("%d coins", 12);
    // Without this retain the drain below would destroy the string and leave text pointing at
    // freed memory.
    kept->retain();
    const char* text = kept->getCString();
    engine::AutoreleasePool::instance().drain();
    EXPECT_STREQ(text, "12 coins");
    kept->release();
    EXPECT_EQ(leakedObjects(), 0);
}

TEST_F(DataValues, StringConversions) {
    struct Case {
        const char* text;
        int intValue;
        float floatValue;
        bool boolValue;
    };
    // Integers clamp at the limit, so "99999999999" gives INT_MAX, and fractions are cut, so 3.75
    // gives 3. Text that does not start with a number reads as zero. The boolean is not derived
    // from the number alone: "true" and "yes" are true although both convert to 0, while "abc" is
    // false.
    const Case cases[] = {
        {"42", 42, 42.0f, true},
        {"-2147483648", INT_MIN, -2147483648.0f, true},
        {"99999999999", INT_MAX, 99999999999.0f, true},
        {"0", 0, 0.0f, false},
        {"0.0", 0, 0.0f, false},
        {"3.75", 3, 3.75f, true},
        {" 7", 7, 7.0f, true},
        {"true", 0, 0.0f, true},
        {"yes", 0, 0.0f, true},
        {"YES", 0, 0.0f, true},
        {"false", 0, 0.0f, false},
        {"no", 0, 0.0f, false},
        {"abc", 0, 0.0f, false},
        {"", 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        String* string = String::create(c.text);
        // The quotes in the failure message keep the empty text and the leading space of " 7"
        // visible.
        EXPECT_EQ(string->intValue(), c.intValue) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(string->floatValue(), c.floatValue) << '"' << c.text << '"';
        EXPECT_EQ(string->boolValue(), c.boolValue) << '"' << c.text << '"';
    }
}

TEST_F(DataValues, StringsCompareBytewise) {
    String* apple = String::create("apple");
    EXPECT_EQ(apple->compare("apple"), 0);
    // For unequal strings the sign alone is the contract, not the size of the result. A string
    // sorts after its own prefix, hence "apple" is greater than "app".
    EXPECT_LT(apple->compare("banana"), 0);
    EXPECT_GT(apple->compare("app"), 0);
    // Equality goes by content, since the other string comes from a separate call. A null argument
    // is accepted and simply compares unequal.
    EXPECT_TRUE(apple->isEqual(String::createWithFormat("%s", "apple")));
    EXPECT_FALSE(apple->isEqual(nullptr));
    EXPECT_EQ(apple->length(), 5u);
}

TEST_F(DataValues, BoxedValuesDescribeThemselves) {
    EXPECT_EQ(engine::Bool::create(true)->description(), "true");
    EXPECT_EQ(engine::Bool::create(false)->description(), "false");
    EXPECT_EQ(engine::Integer::create(INT_MIN)->description(), "-2147483648");
    EXPECT_EQ(engine::Integer::create(35)->getValue(), 35);
    // Doubles keep six significant digits and drop trailing zeros, as printf's %g does: 1/3
    // becomes "0.333333", 3.0 becomes "3", and 1e20 switches to an exponent.
    const std::pair<double, const char*> doubles[] = {
        {0.5, "0.5"}, {3.0, "3"}, {-0.25, "-0.25"}, {1e20, "1e+20"}, {1.0 / 3.0, "0.333333"}};
    for (const auto& [value, text] : doubles)
        EXPECT_EQ(engine::Double::create(value)->description(), text);
}

TEST_F(DataValues, ArrayKeepsElementsAliveUntilRemoved) {
    int deaths = 0;
    Array* array = Array::create();
    // Keeps the array itself alive through the drains below. If it died there, the probe would go
    // with it and the counts would say nothing about removal.
    array->retain();
    Probe* probe = Probe::create(&deaths);
    array->addObject(probe);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 0) << "the array is the last owner";
    // The raw pointer is still good here because the array holds the probe. After this call it
    // dangles and must not be used again.
    array->removeObject(probe);
    EXPECT_EQ(deaths, 1) << "removal releases at once";
    array->addObject(Probe::create(&deaths));
    array->addObject(Probe::create(&deaths));
    engine::AutoreleasePool::instance().drain();
    // One probe died on removal and two are still held, so the array's death brings the counter to
    // 3.
    array->release();
    EXPECT_EQ(deaths, 3) << "the array releases what it holds when it dies";
    EXPECT_EQ(leakedObjects(), 0);
}

TEST_F(DataValues, ArrayOperationsKeepOrder) {
    Array* array = Array::createWithCapacity(4);
    String* a = String::create("a");
    String* b = String::create("b");
    String* c = String::create("c");
    String* absent = String::create("absent");
    array->addObject(a);
    array->addObject(c);
    // The array goes from [a, c] to [a, b, c], and the next insert makes it [c, a, b, c].
    // Inserting shifts later elements up and overwrites nothing.
    array->insertObject(b, 1);
    array->insertObject(c, 0);  // c twice: at 0 and at 3

    std::vector<Ref*> inOrder(array->begin(), array->end());
    EXPECT_EQ(inOrder, (std::vector<Ref*>{c, a, b, c}));
    EXPECT_EQ(array->count(), 4);
    EXPECT_EQ(array->getIndexOfObject(b), 2);
    EXPECT_EQ(array->getIndexOfObject(absent), Array::NOT_FOUND);
    EXPECT_TRUE(array->containsObject(a));
    EXPECT_FALSE(array->containsObject(absent));
    EXPECT_EQ(array->getLastObject(), c);

    array->removeObject(c);
    EXPECT_EQ(std::vector<Ref*>(array->begin(), array->end()), (std::vector<Ref*>{a, b, c}))
        << "only the first occurrence goes";
    // Leaves [b, c]. Removing the absent string afterwards changes nothing, which is why the count
    // stays at 2.
    array->removeObjectAtIndex(0);
    EXPECT_EQ(array->getObjectAtIndex(0), b);
    array->removeObject(absent);
    EXPECT_EQ(array->count(), 2);
    array->removeAllObjects();
    EXPECT_EQ(array->count(), 0);
    EXPECT_EQ(array->getLastObject(), nullptr);
}

TEST_F(DataValues, ArrayRefusesBadArgumentsWithALogLine) {
    Array* array = Array::create();
    String* a = String::create("a");
    array->addObject(a);
    // This call and the next five are refused with one log line each: a null add, inserts at 5 and
    // -1, a removal at 1, and reads at 1 and -1. With one element stored, index 1 is already past
    // the end. Reads log as well, so an extra bad read in this test would change the expected
    // total of 6.
    array->addObject(nullptr);
    array->insertObject(a, 5);
    array->insertObject(a, -1);
    array->removeObjectAtIndex(1);
    EXPECT_EQ(array->getObjectAtIndex(1), nullptr);
    EXPECT_EQ(array->getObjectAtIndex(-1), nullptr);
    EXPECT_EQ(array->count(), 1);
    EXPECT_EQ(engineLines().size(), 6u);
}

TEST_F(DataValues, SnapshotAllowsRemovingWhileIterating) {
    int deaths = 0;
    Array* array = Array::create();
    array->retain();
    for (int i = 0; i < 5; ++i)
        array->addObject(Probe::create(&deaths));
    engine::AutoreleasePool::instance().drain();  // the array is now the only owner

    std::vector<Ref*> visited;
    {
        // The snapshot owns references of its own, so removing from the original neither disturbs
        // the iteration nor frees an element still to be visited.
        Array* snapshot = array->snapshot();
        for (Ref* element : *snapshot) {
            visited.push_back(element);
            // The array shrinks from the back while the loop moves forward: visiting element 0
            // removes 4, visiting 1 removes 3, and visiting 2 removes itself. Five visits
            // therefore empty the array exactly.
            array->removeObject(array->getLastObject());  // removes elements not yet visited
        }
        EXPECT_EQ(deaths, 0) << "the snapshot still holds every element";
    }
    EXPECT_EQ(visited.size(), 5u);
    EXPECT_EQ(array->count(), 0);
    // The drain lets go of the snapshot, the last owner of the five probes.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 5);
    array->release();
    EXPECT_EQ(leakedObjects(), 0);
}

TEST_F(DataValues, DictionaryIteratesInInsertionOrder) {
    Dictionary* dictionary = Dictionary::create();
    // The keys are deliberately out of alphabetical order, so a container that sorted them would
    // fail the comparison.
    const std::vector<std::string> keys = {"zebra", "apple", "mango", "0", "kiwi", "banana", "Z", "a"};
    for (const std::string& key : keys)
        dictionary->setObject(String::create(key + "!"), key);
    dictionary->setObject(String::create("again"), "apple");  // a replacement keeps its place

    EXPECT_EQ(dictionary->allKeys(), keys);
    std::vector<std::string> iterated;
    for (const Dictionary::Entry& entry : *dictionary)
        iterated.push_back(entry.key);
    EXPECT_EQ(iterated, keys);
    EXPECT_EQ(dictionary->valueForKey("apple"), "again");

    dictionary->removeObjectForKey("mango");
    dictionary->setObject(String::create("back"), "mango");
    EXPECT_EQ(dictionary->allKeys().back(), "mango") << "a removed key comes back at the end";
    EXPECT_EQ(dictionary->count(), static_cast<ssize_t>(keys.size()));
}

TEST_F(DataValues, DictionaryLookupsAndTypedAccess) {
    Dictionary* dictionary = Dictionary::create();
    dictionary->setObject(String::create("idle.png"), "picture");
    dictionary->setObject(engine::Bool::create(true), "loop");
    dictionary->setObject(engine::Integer::create(-3), "count");
    dictionary->setObject(engine::Double::create(0.25), "speed");
    dictionary->setObject(Array::create(), "frames");
    // Refused with one log line, and the key is not created, so looking it up later gives null
    // just like a key that was never set.
    dictionary->setObject(nullptr, "refused");

    EXPECT_EQ(dictionary->objectForKey("missing"), nullptr);
    EXPECT_EQ(dictionary->objectForKey("refused"), nullptr);
    // Asserted rather than expected, because the next line dereferences the same result.
    ASSERT_NE(dictionary->objectForKeyAs<engine::Bool>("loop"), nullptr);
    EXPECT_TRUE(dictionary->objectForKeyAs<engine::Bool>("loop")->getValue());
    // A wrong type and a missing key both give null, so a caller cannot tell them apart from this
    // result.
    EXPECT_EQ(dictionary->objectForKeyAs<engine::Integer>("loop"), nullptr) << "wrong type";
    EXPECT_EQ(dictionary->objectForKeyAs<String>("missing"), nullptr);
    EXPECT_NE(dictionary->objectForKeyAs<Array>("frames"), nullptr);

    // Scalars come back as their text. An array and a missing key both give an empty string, and
    // none of these lookups logs: the single line expected below belongs to the refused null.
    const std::pair<const char*, const char*> values[] = {{"picture", "idle.png"}, {"loop", "true"},
                                                          {"count", "-3"},         {"speed", "0.25"},
                                                          {"frames", ""},          {"missing", ""}};
    for (const auto& [key, text] : values)
        EXPECT_EQ(dictionary->valueForKey(key), text) << key;
    EXPECT_EQ(engineLines().size(), 1u) << "the null object was refused with a line";
}

TEST_F(DataValues, DictionaryReleasesReplacedAndRemovedValues) {
    int deaths = 0;
    Dictionary* dictionary = Dictionary::create();
    dictionary->retain();
    dictionary->setObject(Probe::create(&deaths), "a");
    dictionary->setObject(Probe::create(&deaths), "b");
    // Takes the pool's claim away, so that replacing "a" and removing "b" each destroy a probe
    // immediately.
    engine::AutoreleasePool::instance().drain();
    dictionary->setObject(String::create("other"), "a");
    EXPECT_EQ(deaths, 1);
    dictionary->removeObjectForKey("b");
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(dictionary->count(), 1);
    dictionary->release();
    EXPECT_EQ(leakedObjects(), 0);
}

}  // namespace
