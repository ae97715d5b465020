#include "ftp2.h"
#include "ftp1.h"

namespace ftp2 {

void afficher(ftp1&)
{
}

}
