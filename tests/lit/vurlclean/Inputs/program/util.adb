package body Util is
   procedure Run is separate;
end Util;
