#include "picture/RegularFile.h"

#include "picture/Errors.h"

#include <windows.h>

namespace pic {

namespace {

HANDLE handleOf(qintptr h) { return reinterpret_cast<HANDLE>(h); }

} // namespace

RegularFile::RegularFile(const QString& fileName)
{
    if (fileName.isEmpty() || fileName.contains(QChar(0)))
        throw EFOpenError(fileName);
    // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS; a device
    // name (NUL, CON, COM1, ...) or a pipe opens, and is told apart by its
    // type before anything is read. Others may go on reading and writing
    // the file meanwhile, as they may on Linux.
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(fileName.utf16()), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw EFOpenError(fileName);
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(h);
        throw EFOpenError(fileName);
    }
    handle_ = reinterpret_cast<qintptr>(h);
    size_ = qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
}

RegularFile::~RegularFile() { CloseHandle(handleOf(handle_)); }

qint64 RegularFile::read(char* into, qint64 length)
{
    DWORD n = 0;
    const DWORD chunk = DWORD(qMin<qint64>(length, 1 << 30));
    if (!ReadFile(handleOf(handle_), into, chunk, &n, nullptr))
        throw EReadError();
    return qint64(n);
}

} // namespace pic
