#pragma once
// A regular file opened for reading, and nothing else: a folder, a FIFO, a
// device (on Windows also a device name such as NUL or CON) or anything else
// under the name is refused before a single byte is read, so that the
// program never waits on it. One implementation per platform.

#include <QString>
#include <QtGlobal>

namespace pic {

class RegularFile {
public:
    // Throws EFOpenError(fileName) unless the name opens a regular file.
    explicit RegularFile(const QString& fileName);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // The size the file had when it was opened.
    qint64 size() const { return size_; }

    // Reads up to `length` bytes; 0 at the end of the file. Throws EReadError.
    qint64 read(char* into, qint64 length);

private:
    qintptr handle_;
    qint64 size_ = 0;
};

} // namespace pic
