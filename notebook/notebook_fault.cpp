// SQLite's and the system's refusals, sorted into the notebook's faults.
#include "notebook_fault.h"

#include <sqlite3.h>

#include <cerrno>

namespace coilab::notebook {

namespace {

bool DiskFullErrno(int e)
{
    return e == ENOSPC || e == EFBIG
#ifdef EDQUOT
           || e == EDQUOT
#endif
        ;
}

bool RefusedErrno(int e) { return e == EACCES || e == EPERM || e == EROFS; }

}  // namespace

Problem ProblemOf(int sqliteCode, int systemErrno, const std::string& path)
{
    Problem p{Fault::Failed, path, sqliteCode};
    switch (sqliteCode & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        p.fault = Fault::None;
        break;
    case SQLITE_FULL:
        p.fault = Fault::DiskFull;
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        p.fault = Fault::ReadOnly;
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        p.fault = Fault::Busy;
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        p.fault = Fault::Damaged;
        break;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        if (DiskFullErrno(systemErrno))
            p.fault = Fault::DiskFull;
        else if (RefusedErrno(systemErrno))
            p.fault = Fault::ReadOnly;
        break;
    default:
        break;
    }
    return p;
}

}  // namespace coilab::notebook
