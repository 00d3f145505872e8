package System is
   pragma Restrictions (Max_Tasks => 99999999999999999999);
