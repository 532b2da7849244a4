/*
 * Checks how diagnostic status pages are chosen and encoded. NextStatusPage picks each tick's page
 * from the selected tab and the page sent last, and StatusPolling wraps it with the selected tab
 * and the last page. TabPages gives each tab's cycle in order. StatusTabs must agree with those
 * cycles: a tab has fields exactly when it has pages. The last tests pin the captions, the signal
 * bar values, and the byte layout of the arm and page requests.
 */
#include "core/diagnostics/status_polling.h"

#include <gtest/gtest.h>

#include <string>

#include "core/diagnostics/arm_request.h"
#include "core/diagnostics/status_tabs.h"
#include "core/stand_in_catalogue.h"

namespace {

// Runs the polling for a number of ticks on one tab, starting from a last
// page, and lists what went out ("-" for a tick that sends nothing).
std::string Requests(int tab, std::uint8_t last, int ticks)
{
    // Each page sent is fed back as the next tick's last page; a tick with no page leaves last
    // unchanged, so the next tick asks from the same page again.
    std::string sent;
    for (int i = 0; i < ticks; ++i) {
        const auto page = NextStatusPage(tab, last);
        if (!sent.empty()) sent += ' ';
        if (!page) {
            sent += '-';
            continue;
        }
        sent += std::to_string(*page);
        last = *page;
    }
    return sent;
}

// Each row gives a tab, the page sent before, and the six ticks expected from there.
TEST(NextStatusPage, TicksPerTab)
{
    // From kPageAfterTabChange a tab starts at the first page of its TabPages cycle. From a page
    // inside the cycle it goes on to the next one, as 23 leads to 24 on tab 12. A last page
    // outside the cycle, such as 0 or 8 on tab 0 or 16 on tab 1, leads to page 1 in these rows.
    // Tabs with one page repeat it, tabs with none send nothing, and so do the indexes -1 and 14.
    const struct {
        int tab;
        std::uint8_t last;
        const char* sent;
    } cases[] = {
        {0, 0, "1 16 1 16 1 16"},  // program start
        {0, kPageAfterTabChange, "16 1 16 1 16 1"},
        {0, 8, "1 16 1 16 1 16"},
        {1, kPageAfterTabChange, "5 8 1 5 8 1"},
        {1, 16, "1 5 8 1 5 8"},
        {12, kPageAfterTabChange, "22 23 24 22 23 24"},
        {12, 23, "24 22 23 24 22 23"},
        {2, kPageAfterTabChange, "10 10 10 10 10 10"},
        {3, 10, "6 6 6 6 6 6"},
        {6, 0, "27 27 27 27 27 27"},
        {11, 0, "21 21 21 21 21 21"},
        {13, 0, "25 25 25 25 25 25"},
        {4, 1, "- - - - - -"},
        {5, 1, "- - - - - -"},
        {7, 1, "- - - - - -"},
        {8, 1, "- - - - - -"},
        {9, 1, "- - - - - -"},
        {10, 1, "- - - - - -"},
        {-1, 1, "- - - - - -"},
        {14, 1, "- - - - - -"},
    };
    for (const auto& c : cases) EXPECT_EQ(Requests(c.tab, c.last, 6), c.sent) << "tab " << c.tab << " after " << int{c.last};
}

// Traces "1 16 5 8 5 -". The first tick behaves like tab 0 after page 0, giving 1 and then 16.
// SelectTab(1) starts tab 1's cycle at 5, then 8. Restart starts that cycle over at 5. Tab 5 polls
// nothing.
TEST(StatusPolling, TicksFollowTheSelectedTab)
{
    StatusPolling polling;
    std::string sent;
    const auto tick = [&] {
        const std::optional<Outgoing> request = polling.Tick();
        if (!sent.empty()) sent += ' ';
        // payload.at(0) throws on an empty payload, so any request without a page byte fails the
        // test.
        sent += request ? std::to_string(request->payload.at(0)) : "-";
        if (request) {
            // Every page request goes out as command 129.
            EXPECT_EQ(request->command, 129);
        }
    };
    tick();  // program start: the first tab from nothing asked
    tick();
    polling.SelectTab(1);
    tick();
    tick();
    polling.Restart();  // the log switched: the cycle starts over
    tick();
    polling.SelectTab(5);
    tick();
    EXPECT_EQ(sent, "1 16 5 8 5 -");
    // After a tab change the last page reads kPageAfterTabChange, even when the new tab sent
    // nothing.
    EXPECT_EQ(polling.LastPageRequested(), kPageAfterTabChange);
}

TEST(TabPages, EachTabsCycleOnce)
{
    // The order here is the order in which the pages are asked, which the tick strings above
    // follow.
    EXPECT_EQ(TabPages(0), (std::vector<std::uint8_t>{16, 1}));
    EXPECT_EQ(TabPages(1), (std::vector<std::uint8_t>{5, 8, 1}));
    EXPECT_EQ(TabPages(2), (std::vector<std::uint8_t>{10}));
    EXPECT_EQ(TabPages(12), (std::vector<std::uint8_t>{22, 23, 24}));
    EXPECT_TRUE(TabPages(4).empty());
}

// A tab shows live values exactly when it polls pages.
TEST(StatusTabs, EveryTabWithFieldsPollsAndNoOtherDoes)
{
    // The tab list must have exactly kDebugTabCount entries, so that every index below is in
    // range.
    ASSERT_EQ(StatusTabs().size(), static_cast<std::size_t>(kDebugTabCount));
    for (int tab = 0; tab < kDebugTabCount; ++tab) {
        EXPECT_EQ(StatusTabs()[static_cast<std::size_t>(tab)].fields.empty(), TabPages(tab).empty()) << tab;
    }
    EXPECT_EQ(StatusTabs()[13].caption, "Partições teclado");
    // The image field showing four bars gives 4, and the one showing none gives 0. With its fourth
    // member false the field gives -1, and a label carrying text gives -1.
    EXPECT_EQ(ShownSignalBars({"ImageSinal4", std::nullopt, std::nullopt, true, std::nullopt}), 4);
    EXPECT_EQ(ShownSignalBars({"ImageSemSinal", std::nullopt, std::nullopt, true, std::nullopt}), 0);
    EXPECT_EQ(ShownSignalBars({"ImageSinal4", std::nullopt, std::nullopt, false, std::nullopt}), -1);
    EXPECT_EQ(ShownSignalBars({"LabelStatusAba2_5", std::string("17"), std::nullopt, std::nullopt, std::nullopt}), -1);
}

// A person reads the captions translated, the number where the language
// puts it; scripts keep the Portuguese caption as written.
TEST(StatusTabs, CaptionsAreShownTranslatedAndKeptAsWritten)
{
    // Two entries, one for each context. The field entry keeps the placeholder %1, which
    // ShownCaption fills with the field's number.
    const StandInCatalogue english{{kStatusFieldsContext, "Temperatura S%1:", "Sensor %1 temperature:"},
                                   {kStatusTabsContext, "Temperatura", "Temperature"}};
    const StatusTab& temperatures = StatusTabs()[6];
    const StatusField& third = temperatures.fields[4];
    EXPECT_EQ(ShownCaption(temperatures), "Temperature");
    // Field 4 of tab 6 shows sensor 3: the number put into %1 comes from the field's caption, not
    // from its index.
    EXPECT_EQ(ShownCaption(third), "Sensor 3 temperature:");
    // No catalogue entry matches this field, so the untranslated caption is shown.
    EXPECT_EQ(ShownCaption(temperatures.fields[5]), "Numero serial:");  // no translation: the source
    EXPECT_EQ(temperatures.caption, "Temperatura");
    EXPECT_EQ(third.caption, "Temperatura S3:");
    EXPECT_EQ(ShownCaption(StatusTabs()[0].fields[11]), "");  // the date, shown without a caption
}

// Arming uses command 171 and disarming 172. Only the code's low 16 bits are sent, high byte
// first: 1234 = 0x04D2 gives 04 D2, and 65536 + 7 wraps to 00 07. -1 gives FF FF. The partition is
// the last byte.
TEST(ArmRequest, CommandThenCodeAsSixteenBitsThenPartition)
{
    const struct {
        bool arm;
        std::int32_t code;
        std::uint8_t partition;
        Outgoing sent;
    } cases[] = {
        {true, 1234, 1, {171, {0x04, 0xD2, 1}}},
        {false, 1234, 1, {172, {0x04, 0xD2, 1}}},
        {true, 65535, 3, {171, {0xFF, 0xFF, 3}}},
        {false, 65536 + 7, 2, {172, {0x00, 0x07, 2}}},
        {true, -1, 2, {171, {0xFF, 0xFF, 2}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ArmRequest(c.arm, c.code, c.partition), c.sent) << c.code;
}

TEST(StatusPageRequest, ThePageAlone)
{
    // A page request is command 129 with the page number as its only payload byte.
    EXPECT_EQ(StatusPageRequest(16), (Outgoing{129, {16}}));
}

}  // namespace
