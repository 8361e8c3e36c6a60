/*
 * Supplies the text shown for a model kind by direct lookup, with the kind's number as the index
 * and a null entry where a kind has no name.
 */
#include "models/kind_names.h"

// Entries are matched to ModelKind by position alone, so a row inserted or dropped midway shifts
// every later name. One row too many fails to compile, but one too few compiles and leaves the
// last entry null. Test an entry for nullptr before using it as text: index 31 has none, while 33
// gives "Boat". The header must stay included, because its extern declaration gives this const
// array external linkage; without it the table would be private to this source.
const char *const KIND_NAMES[MODEL_KIND_COUNT] = {
    "Pine Tree",       // 0
    "Tree",            // 1
    "Palm Tree",       // 2
    "Cactus",          // 3
    "Rock",            // 4
    "Boulder",         // 5
    "Mesa",            // 6
    "Building",        // 7
    "House",           // 8
    "Barn",            // 9
    "Silo",            // 10
    "Hay Bale",        // 11
    "Fence",           // 12
    "Road Sign",       // 13
    "Power Pole",      // 14
    "Street Lamp",     // 15
    "Billboard",       // 16
    "Gas Pump",        // 17
    "Fuel Tank",       // 18
    "Water Tower",     // 19
    "Beach Umbrella",  // 20
    "Lifeguard Tower", // 21
    "Beach Shack",     // 22
    "Cabin",           // 23
    "Log Pile",        // 24
    "Oil Derrick",     // 25
    "Mailbox",         // 26
    "Fire Hydrant",    // 27
    "Traffic Cone",    // 28
    "Barrel",          // 29
    "Ranger Tower",    // 30
    nullptr,           // 31 saucer
    nullptr,           // 32 parked car
    "Boat",            // 33
    "Bus Stop",        // 34
    "Windmill",        // 35
    "Tumbleweed",      // 36
    nullptr,           // 37 treasure chest
    "Ramp",            // 38
    nullptr,           // 39 bridge
    "Birch Tree",      // 40
    "Autumn Tree",     // 41
    "Yucca",           // 42
    "Joshua Tree",     // 43
    "Parking Garage",  // 44
    "Cow",             // 45
    "Sheep",           // 46
    "Horse",           // 47
    "Goat",            // 48
    "Pig",             // 49
    "Deer",            // 50
    "Rabbit",          // 51
    "Dog",             // 52
    "Cat",             // 53
    "Lizard",          // 54
    "Ostrich",         // 55
    "Camel",           // 56
    "Llama",           // 57
    "Bear",            // 58
    "Zebra",           // 59
    "Giraffe",         // 60
    "Elephant",        // 61
    "Farm Fence",      // 62
    nullptr,           // 63 prize
    nullptr,           // 64 bird
    "Acacia Tree",     // 65
    nullptr,           // 66 store
    "Traffic Light",   // 67
    "Fountain",        // 68
    "Planter",         // 69
    "Dumpster",        // 70
};
