// The treasure chest placed near the car.
#pragma once

void chest_place();
