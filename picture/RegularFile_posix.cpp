/*
 * Opens a name without blocking and checks the type on the open descriptor, so the file tested is
 * the very one read() uses.
 */
#include "picture/RegularFile.h"

#include "picture/Errors.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pic {

RegularFile::RegularFile(const QString& fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    // open() would stop at an embedded NUL and take a shorter name.
    if (path.isEmpty() || path.contains('\0'))
        throw EFOpenError(fileName);
    // Opening a FIFO without O_NONBLOCK waits for a writer; a terminal must
    // not become the controlling one.
    int fd;
    do
        fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw EFOpenError(fileName);
    struct stat st;
    // The destructor does not run when the constructor throws, so the descriptor is closed here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw EFOpenError(fileName);
    }
    handle_ = fd;
    size_ = qint64(st.st_size);
}

RegularFile::~RegularFile() { ::close(int(handle_)); }

qint64 RegularFile::read(char* into, qint64 length)
{
    // Repeats just for an interrupting signal; a count below length is returned as it is.
    for (;;) {
        const ssize_t n = ::read(int(handle_), into, std::size_t(length));
        if (n >= 0)
            return n;
        if (errno != EINTR)
            throw EReadError();
    }
}

} // namespace pic
