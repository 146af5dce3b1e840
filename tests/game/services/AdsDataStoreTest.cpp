/*
 * Pins down how the watched-ad count and the consent flag pass between launches. Each test builds
 * a world first, then an AdsDataStore over it, and compares the getters with the raw integers
 * under the two keys. A launch is one construction of the store object, so whatever must be stored
 * or captured beforehand has to be in place by then.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Log.h"
#include "game/services/AdsDataStore.h"
#include "tests/support/GameWorld.h"

namespace {

// A test name may hold only letters, digits and underscores, so a minus sign has to be spelled
// out: -4 becomes "Minus4".
std::string Signed(int v) {
    return v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v);
}

const std::string kWatchKey = "WATCH_AD_NUM_ALL_GAME_LIFE";
const std::string kConsentKey = "HAS_SHOW_CONSENT_DIALOG";

TEST(AdsDataStoreTest, FirstLaunchWritesTheDefaults) {
    tl::test::GameWorld world;
    engine::LogCapture log;
    Vex::Ad::AdsDataStore store;
    EXPECT_TRUE(log.Contains("Pecu database initialized."));
    // The fallback -1 tells a missing key from a written 0.
    EXPECT_EQ(world.store().Get(kWatchKey, -1), 0);
    EXPECT_EQ(world.store().Get(kConsentKey, -1), 0);
    EXPECT_EQ(store.watchAdCount(), 0);
    EXPECT_FALSE(store.consentShown());
}

TEST(AdsDataStoreTest, ValuesAreWrittenThroughAndReadByTheNextLaunch) {
    tl::test::GameWorld world;
    {
        Vex::Ad::AdsDataStore store;
        store.SetConsentShown(true);
        store.SetWatchAdCount(49);
    }
    EXPECT_EQ(world.store().Get(kConsentKey, -1), 1);
    EXPECT_EQ(world.store().Get(kWatchKey, -1), 49);
    Vex::Ad::AdsDataStore next;
    EXPECT_TRUE(next.consentShown());
    EXPECT_EQ(next.watchAdCount(), 49);
}

// The first two fields are the raw stored integers, the last two what the getters must return.
struct StoredCase {
    int storedCount;
    int storedConsent;
    int count;
    bool consent;
};

void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << "stored count " << c.storedCount << ", consent " << c.storedConsent;
}

class AdsDataStoreStoredTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(AdsDataStoreStoredTest, ReadsWhatIsStored) {
    const StoredCase& c = GetParam();
    tl::test::GameWorld world;
    world.store().Set(kWatchKey, c.storedCount);
    world.store().Set(kConsentKey, c.storedConsent);
    Vex::Ad::AdsDataStore store;
    EXPECT_EQ(store.watchAdCount(), c.count);
    EXPECT_EQ(store.consentShown(), c.consent);
    // Stored values are only read, never rewritten by a launch.
    EXPECT_EQ(world.store().Get(kConsentKey, -9), c.storedConsent);
}

// Only 1 counts as consent: 2 and -1 both read as false. A stored count of -4 reads as 0.
INSTANTIATE_TEST_SUITE_P(Values, AdsDataStoreStoredTest,
                         ::testing::Values(StoredCase{7, 1, 7, true}, StoredCase{7, 2, 7, false},
                                           StoredCase{0, 0, 0, false},
                                           StoredCase{-4, -1, 0, false}),
                         [](const auto& info) {
                             return "Count" + Signed(info.param.storedCount) + "Consent" +
                                    Signed(info.param.storedConsent);
                         });

}  // namespace
