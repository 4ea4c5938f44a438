/*
 * Ten slots, each empty text marking a free one: add fills the first free slot, clear frees all.
 * contains of an empty code is true whenever any slot is free.
 */
#include "charging/PackageList.h"

namespace charging {

void PackageList::add(const QString &code)
{
    for (QString &slot : m_slots)
        if (slot.isEmpty()) {
            slot = code;
            return;
        }
}

void PackageList::clear()
{
    for (QString &slot : m_slots)
        slot.clear();
}

bool PackageList::contains(const QString &code) const
{
    for (const QString &slot : m_slots)
        if (slot == code)
            return true;
    return false;
}

} // namespace charging
