// Seen cars and store entry.
#include <SDL_log.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "world/seen_cars.h"
#include "world/store_sites.h"
#include "persist/store_stock.h"
#include "ui/page_state.h"
#include "traffic_test_env.h"

namespace {

// Kept at file scope because SDL takes a plain function pointer, which cannot capture a test's
// locals. Each test clears it before capturing.
std::vector<std::string> g_log_lines;

// Storing a std::string copies the text, so it stays readable after SDL's message pointer is gone.
void log_capture(void *, int, SDL_LogPriority, const char *message) { g_log_lines.push_back(message); }

}  // namespace

// Places cars beside one of two known stores, runs seen_cars_update and reads the global list, or
// opens a store and reads the page, car and log state. The list outlives a single update, so it is
// emptied before and after each test.
class SeenCarsTest : public TrafficTest {
protected:
    void SetUp() override {
        TrafficTest::SetUp();
        g_seen_car_count = 0;
        memset(g_seen_cars, 0, sizeof g_seen_cars);
        // Two stores 2600 apart or less from some road point.
        StoreSite sites[200];
        int n = store_sites_near(sites, 200, 0.0f, 0.0f, 9000.0f);
        // A fatal failure here keeps the test body from running with a_ and b_ still zeroed.
        ASSERT_GE(n, 2);
        a_ = sites[0];
        b_ = sites[1];
    }
    void TearDown() override {
        g_seen_car_count = 0;
        TrafficTest::TearDown();
    }
    // A driving car with the id standing at the site (4 from its centre).
    void car_at(int slot, uint32_t id, const StoreSite &site, uint8_t kind = VEHICLE_SEDAN) {
        TrafficCar &c = g_traffic[slot];
        // Clears knocked and everything else left from the slot's previous car, so a test that
        // wants an ineligible car must change it after this call.
        memset(&c, 0, sizeof c);
        c.active = 1;
        c.id = id;
        c.kind = kind;
        // The product is cut to 8 bits: id 5 gives 35, while id 97 gives 679 - 512 = 167.
        c.variant = (uint8_t)(id * 7u);
        c.pos[0] = site.x + 4.0f;
        c.pos[2] = site.z;
    }
    StoreSite a_{}, b_{};
};

TEST_F(SeenCarsTest, ListsEligibleCarsAtTheirNearestStore) {
    // Only this car qualifies. The other three each break one condition, so a count of 1 shows
    // that all three are filtered out.
    car_at(0, 5, a_, VEHICLE_LIMO);
    car_at(1, 0, a_);            // id 0
    car_at(2, 6, a_);
    g_traffic[2].knocked = 1;    // hit
    car_at(3, 7, b_);
    g_traffic[3].active = 0;     // free slot
    seen_cars_update();
    ASSERT_EQ(g_seen_car_count, 1);
    EXPECT_EQ(g_seen_cars[0].car_id, 5u);
    EXPECT_EQ(g_seen_cars[0].kind, VEHICLE_LIMO);
    EXPECT_EQ(g_seen_cars[0].variant, (uint8_t)35);
    EXPECT_EQ(g_seen_cars[0].store_x, a_.x);
    EXPECT_EQ(g_seen_cars[0].store_z, a_.z);
}

TEST_F(SeenCarsTest, NinetySevenPushesOutTheFirstAndSeenAgainKeepsItsPlace) {
    for (uint32_t id = 1; id <= 96; id++) {
        // Slot 0 is reused for each id, so the update must run before the next car replaces this
        // one; earlier ids survive only in the list.
        car_at(0, id, a_);
        seen_cars_update();
    }
    ASSERT_EQ(g_seen_car_count, 96);
    EXPECT_EQ(g_seen_cars[0].car_id, 1u);

    // Car 10 drives to the other store: listed once, in its old place.
    car_at(0, 10, b_);
    seen_cars_update();
    EXPECT_EQ(g_seen_car_count, 96);
    EXPECT_EQ(g_seen_cars[9].car_id, 10u);
    EXPECT_EQ(g_seen_cars[9].store_x, b_.x);
    EXPECT_EQ(g_seen_cars[9].store_z, b_.z);

    car_at(0, 97, a_);
    seen_cars_update();
    EXPECT_EQ(g_seen_car_count, 96);
    // Dropping the first entry moves the rest down by one: car 2 goes to index 0, car 10 from 9 to
    // 8, and car 97 takes the last place, 95.
    EXPECT_EQ(g_seen_cars[0].car_id, 2u);
    EXPECT_EQ(g_seen_cars[8].car_id, 10u);
    EXPECT_EQ(g_seen_cars[95].car_id, 97u);
    for (int i = 0; i < 96; i++) EXPECT_NE(g_seen_cars[i].car_id, 1u);
}

TEST_F(SeenCarsTest, StoreOpenSetsThePageAndStopsTheCar) {
    // Everything store_open should reset starts at some other value, so the checks below cannot
    // pass on leftovers.
    g_page = PAGE_DRIVING;
    g_store_page = 3;
    for (int i = 0; i < 4; i++) g_store_cursor[i] = 5;
    static const CollectionItem item{};
    g_preview_item = &item;
    g_car_vel[0] = 2.0f;
    g_car_vel[2] = -1.0f;
    g_car_speed = 2.2f;
    g_cruise_on = 1;
    // With the variable unset, opening a store must log nothing.
    unsetenv("VK_INSTORE");
    g_log_lines.clear();
    SDL_LogOutputFunction old_fn;
    void *old_data;
    // The previous SDL output is saved and put back right after the call, before any check, so a
    // failing check cannot leave the capture installed.
    SDL_LogGetOutputFunction(&old_fn, &old_data);
    SDL_LogSetOutputFunction(log_capture, nullptr);
    store_open(&a_);
    SDL_LogSetOutputFunction(old_fn, old_data);
    EXPECT_TRUE(g_log_lines.empty());
    EXPECT_EQ(g_store_visit.id, a_.id);
    EXPECT_EQ(g_store_visit.x, a_.x);
    EXPECT_EQ(g_page, PAGE_STORE);
    EXPECT_EQ(g_store_page, 0);
    for (int i = 0; i < 4; i++) EXPECT_EQ(g_store_cursor[i], 0);
    EXPECT_EQ(g_preview_item, nullptr);
    EXPECT_EQ(g_car_vel[0], 0.0f);
    EXPECT_EQ(g_car_vel[2], 0.0f);
    EXPECT_EQ(g_car_speed, 0.0f);
    EXPECT_EQ(g_cruise_on, 0);
    // Leaves the store page so that later tests do not start inside a store.
    g_page = PAGE_GARAGE;
}

TEST_F(SeenCarsTest, StoreOpenLogsTheStock) {
    for (uint32_t id = 1; id <= 3; id++) {
        car_at(0, id, a_);
        seen_cars_update();
    }
    setenv("VK_INSTORE", "E", 1);
    g_log_lines.clear();
    SDL_LogOutputFunction old_fn;
    void *old_data;
    SDL_LogGetOutputFunction(&old_fn, &old_data);
    SDL_LogSetOutputFunction(log_capture, nullptr);
    store_open(&a_);
    SDL_LogSetOutputFunction(old_fn, old_data);
    unsetenv("VK_INSTORE");
    int cars = 0;
    // The car count is taken from the stock itself, so the expected line holds however many of the
    // three seen cars are on sale.
    for (int i = 0; i < g_store_stock_count; i++) cars += g_store_stock[i].category == CATEGORY_CARS;
    char want[96];
    snprintf(want, sizeof want, "store open: %d cars of %d seen, %d things", cars, 3, g_store_stock_count);
    // Fatal, because the next line reads element 0.
    ASSERT_EQ(g_log_lines.size(), 1u);
    EXPECT_EQ(g_log_lines[0], want);
    g_page = PAGE_GARAGE;
}
