// The items file that holds the collection.
#pragma once

void collection_load();
