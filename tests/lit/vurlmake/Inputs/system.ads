--  A run time of the smallest kind, for the tests of the build driver.

package System is
   pragma Pure;

   Max_Int : constant := 2 ** 63 - 1;
   Min_Int : constant := -2 ** 63;

end System;
