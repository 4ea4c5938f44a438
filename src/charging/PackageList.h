#pragma once
// A short list of package codes, ten slots: the packages whose price the charging total has
// already added, or the packages a save has already billed, so that each is counted once.

#include <QString>

#include <array>

namespace charging {

class PackageList {
public:
    static constexpr int kSlots = 10;

    // Into the first free slot; nothing when all ten are taken.
    void add(const QString &code);
    void clear();
    // The code compared exactly, letter case and blanks included.
    bool contains(const QString &code) const;

private:
    // An empty text is a free slot.
    std::array<QString, kSlots> m_slots;
};

} // namespace charging
