#include "register/cqelperson.h"

#include "base/qeldate.h"

CQelPerson::CQelPerson(CQelGroup *group) : Group(group), Created(QelDate::Now())
{
}
