/*
 * Holds the collection's storage: a fixed array and its count, starting empty.
 */
#include "persist/collection.h"

CollectionItem g_collection[COLLECTION_MAX];
int32_t g_collection_count = 0;
