// The outward links: the store page address in the device language, the in-app
// review asked once per installation, the share strings, and web links that open
// only web addresses, in the device language.
#include <gtest/gtest.h>

#include "app/links/Review.h"
#include "app/links/ReviewManager.h"
#include "app/links/Share.h"
#include "app/links/StorePage.h"
#include "app/links/WebLink.h"
#include "app/scene/ScriptableAppData.h"
#include "app/text/ScriptableTextData.h"
#include "platform/device/headless/FixedDevice.h"
#include "platform/log/Log.h"
#include "tests/app/AppTestSupport.h"

namespace {

using Ember::Review;

// The two names differ so that a test can tell which language was picked. Each call makes a new
// object, so a test may change its copy without touching another.
std::shared_ptr<Ember::ScriptableAppData> App() {
    auto app = std::make_shared<Ember::ScriptableAppData>();
    app->appName = "ふたつの部屋";
    app->appNameEn = "Two Rooms";
    app->androidAppID = "tworooms";
    return app;
}

// The package in the address is the prefix followed by the app's ID: "jp.maker." and "tworooms"
// give "jp.maker.tworooms".
std::shared_ptr<Ember::StorePage> Page() {
    auto page = std::make_shared<Ember::StorePage>();
    page->host = "https://store.example";
    page->packagePrefix = "jp.maker.";
    return page;
}

// The static cast holds because ServicesWith gives the engine of each LiveScene a FixedDevice; a
// scene set up with another device would need a checked cast.
Platform::FixedDevice& DeviceOf(AppTest::LiveScene& live) {
    return static_cast<Platform::FixedDevice&>(live.engine.GetDevice());
}

TEST(StorePage, AddressCarriesThePackageAndTheLanguage) {
    for (const char* language : {"ja", "en", "fr"}) {
        AppTest::LiveScene live(language);
        // The store parameter is "jp" for the device language "ja", not the language code itself.
        // Any other language here falls back to English, so "fr" expects "&hl=en".
        std::string hl = std::string(language) == "ja" ? "&hl=jp" : "&hl=en";
        EXPECT_EQ(Ember::StorePage::AddressOf(Page().get(), App().get(), "Test"),
                  "https://store.example/store/apps/details?id=jp.maker.tworooms" + hl)
            << language;
    }
}

TEST(StorePage, MissingSettingsGiveNoAddress) {
    AppTest::LiveScene live;
    // Only this copy loses its ID; the App() passed with the null page below is a new object with
    // the ID in place, so each call lacks exactly one setting.
    auto noId = App();
    noId->androidAppID.clear();
    Platform::LogCapture log;
    EXPECT_EQ(Ember::StorePage::AddressOf(nullptr, App().get(), "Test"), "");
    EXPECT_EQ(Ember::StorePage::AddressOf(Page().get(), noId.get(), "Test"), "");
    // One line for the null page and one for the empty ID, each carrying the caller's name that
    // was passed as the last argument.
    EXPECT_EQ(log.Count("Ember : Test > "), 2);
}

TEST(Review, AskedOnlyWhileThePreferenceIsMissingOrZero) {
    // `stored` is the preference before the calls, null when it was never written; `requests` is
    // how often the device is asked over both calls; `after` is the preference at the end. The
    // last row shows that a value other than 0 is left as it is: 2 stays 2 and is not set to 1.
    struct Case { const char* stored; int requests; int after; };
    const Case cases[] = {{nullptr, 1, 1}, {"0", 1, 1}, {"1", 0, 1}, {"2", 0, 2}};
    for (const Case& c : cases) {
        AppTest::LiveScene live;
        // The manager sits on an object of its own and nothing ties the Review to it by hand, so
        // the Review has to find it by itself.
        live.layer->CreateChild("Review")->AddComponent<Ember::ReviewManager>();
        Review* review = live.layer->CreateChild("Clear")->AddComponent<Review>();
        if (c.stored) live.engine.Prefs().SetInt(Review::SHOW_REVIEW_WINDOW, std::stoi(c.stored));
        // Two calls in a row: from a missing or zero preference the first asks and stores 1, and
        // the second finds the 1 and does nothing, which keeps `requests` at 1.
        review->ShowReviewWindow();
        review->ShowReviewWindow();
        EXPECT_EQ(DeviceOf(live).reviewRequests, c.requests) << (c.stored ? c.stored : "missing");
        // The default of -1 tells a preference that was never written from a stored 0.
        EXPECT_EQ(live.engine.Prefs().GetInt(Review::SHOW_REVIEW_WINDOW, -1), c.after)
            << (c.stored ? c.stored : "missing");
    }
}

TEST(Review, WithoutAReviewManagerItIsLoggedAndStillMarkedAsked) {
    AppTest::LiveScene live;
    Review* review = live.layer->CreateChild("Clear")->AddComponent<Review>();
    Platform::LogCapture log;
    review->ShowReviewWindow();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "ReviewManager is nothing"));
    // The mark is set although no request reached the device, so a manager added later would not
    // lead to a request on this installation.
    EXPECT_EQ(live.engine.Prefs().GetInt(Review::SHOW_REVIEW_WINDOW, -1), 1);
    EXPECT_EQ(DeviceOf(live).reviewRequests, 0);
}

TEST(Review, LinkReviewOpensTheStorePage) {
    AppTest::LiveScene live("ja");
    Review* review = live.layer->CreateChild("Clear")->AddComponent<Review>();
    // LinkReview builds its address from these two, as the share component does, so both must be
    // set before the call.
    review->appData = App();
    review->storePage = Page();
    review->LinkReview();
    EXPECT_EQ(DeviceOf(live).lastOpenedUrl, "https://store.example/store/apps/details?id=jp.maker.tworooms&hl=jp");
}

TEST(Share, TextAndLinkFollowTheDeviceLanguage) {
    for (const char* language : {"ja", "en"}) {
        AppTest::LiveScene live(language);
        auto* share = live.layer->CreateChild("Share")->AddComponent<Ember::Share>();
        share->appData = App();
        share->storePage = Page();
        bool ja = std::string(language) == "ja";
        // The text ends with a space of its own. Link() joins text and link with one more, so the
        // shared English text reads "Two Rooms", two spaces, then the address.
        EXPECT_EQ(share->ShareText(), ja ? "ふたつの部屋 " : "Two Rooms ");
        // The tag comes after the whole address, parted by a space, so it does not become part of
        // the `hl` parameter.
        EXPECT_EQ(share->ShareLink(), "https://store.example/store/apps/details?id=jp.maker.tworooms" +
                                          std::string(ja ? "&hl=jp" : "&hl=en") + " #ソラナギ");
        share->Link();
        EXPECT_EQ(DeviceOf(live).lastSharedText, share->ShareText() + " " + share->ShareLink());
    }
}

TEST(WebLink, OnlyWebAddressesAreOpenedInTheDeviceLanguage) {
    // `jp` and `en` are the two texts of one table row, and `opened` is the address the device
    // should have received. The first two rows share their texts and differ only in language, so
    // they check the choice; the others give both languages the same text, so they check the
    // scheme alone.
    struct Case { const char* jp; const char* en; const char* language; const char* opened; };
    const Case cases[] = {
        {"https://a.example/ja", "https://a.example/en", "ja", "https://a.example/ja"},
        {"https://a.example/ja", "https://a.example/en", "en", "https://a.example/en"},
        {"http://a.example/", "http://a.example/", "en", "http://a.example/"},
        {"", "", "en", ""},                                  // an empty text opens nothing
        {"file:///etc/passwd", "file:///etc/passwd", "en", ""},
        {"javascript:alert(1)", "javascript:alert(1)", "en", ""},
        {"HTTPS://a.example/", "HTTPS://a.example/", "en", ""},  // only the lower-case schemes
        {"mailto:a@b.example", "mailto:a@b.example", "en", ""},
    };
    for (const Case& c : cases) {
        // Every case has an engine and a device of its own, so an address opened by an earlier
        // case cannot be taken for this one's.
        AppTest::LiveScene live(c.language);
        auto table = std::make_shared<Ember::ScriptableTextData>();
        table->items.push_back({"page", c.jp, c.en});
        auto* link = live.layer->CreateChild("Link")->AddComponent<Ember::WebLink>();
        link->data = table;
        // The link finds its row by this ID, which must equal the first field of the row pushed
        // above.
        link->ID = "page";
        link->Link();
        EXPECT_EQ(DeviceOf(live).lastOpenedUrl, c.opened) << c.en << " " << c.language;
    }
}

}  // namespace
