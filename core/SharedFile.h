#pragma once

#include <QString>
#include <cstdint>

// What tells one version of a file from another without reading it: a rename over it
// gives another inode, a write in place another size or modification time.
struct TFileIdentity
{
    // False for a path that is missing or names no regular file.
    bool RegularFile = false;
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;

    static TFileIdentity Of(const QString& FileName);
    bool operator==(const TFileIdentity&) const = default;
    // Modified so recently that a write in place within the same tick of the file system's
    // clock, keeping the size, would go unseen: such a file must be read again to be sure.
    bool ModifiedJustNow() const;
};

// Holds the advisory lock of a file's folder, so that copies of the program sharing the
// file take turns between reading what is there and putting their version in its place.
// Programs that do not take the lock are noticed afterwards by the file's identity. Waits
// at most two seconds for another holder.
class TFolderLock
{
public:
    explicit TFolderLock(const QString& FileName);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

private:
    int FDescriptor;
};
