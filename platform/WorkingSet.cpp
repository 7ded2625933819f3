/*
 * Returns freed heap pages to the system through glibc's malloc_trim.
 */
#include "platform/WorkingSet.h"

#include <malloc.h>

void ReleaseUnusedMemory()
{
    malloc_trim(0);
}
