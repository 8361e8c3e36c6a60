#include "game/car_setup.h"

const float GARAGE_CAR_HANDLING[4][CAR_BASE_STAT_COUNT] = {
    {2.10f, 0.93f, 1.14f, 1.02f, -0.15f, -0.36f, 55.0f, 9.0f, 7.5f},    // Steel Wedge
    {2.08f, 1.00f, 1.07f, 0.92f, -0.20f, -0.38f, 76.0f, 12.0f, 8.5f},   // Low Wedge
    {2.24f, 0.99f, 1.13f, 1.00f, -0.10f, -0.38f, 70.0f, 11.0f, 8.0f},   // Wide Strakes
    {2.75f, 1.00f, 1.27f, 1.07f, -0.30f, -0.40f, 62.0f, 8.5f, 7.0f},    // The Fin
};

const float VEHICLE_HANDLING[21][3] = {
    {52.0f, 8.5f, 7.5f},    // Sedan
    {48.0f, 8.5f, 7.8f},    // Hatchback
    {50.0f, 8.0f, 7.4f},    // Wagon
    {48.0f, 8.0f, 7.0f},    // Pickup
    {44.0f, 7.0f, 6.8f},    // Van
    {38.0f, 5.5f, 6.2f},    // Box Truck
    {36.0f, 5.0f, 6.0f},    // RV
    {34.0f, 4.8f, 6.0f},    // Bus
    {70.0f, 11.5f, 8.5f},   // Sports Car
    {50.0f, 8.0f, 7.2f},    // SUV
    {62.0f, 10.0f, 8.2f},   // Coupe
    {46.0f, 8.5f, 7.4f},    // Off Roader
    {40.0f, 7.5f, 7.5f},    // Bubble Car
    {50.0f, 7.0f, 7.0f},    // Limo
    {36.0f, 5.5f, 6.4f},    // Ice Cream Truck
    {42.0f, 6.5f, 6.6f},    // Tow Truck
    {54.0f, 8.0f, 7.0f},    // Classic
    {66.0f, 10.5f, 8.2f},   // Police Car
    {46.0f, 7.0f, 6.8f},    // Ambulance
    {40.0f, 5.5f, 6.4f},    // Fire Engine
    {56.0f, 9.0f, 7.6f},    // Rescue Truck
};

const uint8_t VEHICLE_PATTERN_KINDS[19] = {0,  36, 37, 38, 39, 40, 41, 42, 43, 44,
                                           45, 46, 47, 48, 49, 50, 51, 52, 57};
